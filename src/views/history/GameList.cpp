/*
 * Keeps the games in games_ and a list with one row per game, so that row i shows and reports
 * games_[i]. append() is the one place that adds to either, and it adds to both; the list calls
 * back into render() when it needs a row, and a tap emits that row's game through chosen. The
 * result, opponent and level are worked out from referenceUser_ at each drawing and are not
 * stored.
 */
#include "views/history/GameList.h"

#include "base/Pattern.h"
#include "core/Global.h"
#include "core/util/Dates.h"
#include "core/util/Money.h"
#include "engine/ListView.h"
#include "views/Controls.h"
#include "views/InlineRow.h"

#include <algorithm>
#include <cmath>

namespace views::history {

namespace {

constexpr Color darkRow{193, 193, 193};
constexpr Color lightRow{223, 223, 223};
constexpr Color winColour{108, 174, 8};
constexpr Color dateColour{148, 148, 148};
constexpr double margin = 8;
constexpr double hourY = 15;
constexpr double dateY = 32;
constexpr double opponentX = 72;
constexpr Size levelIcon{16, 10};
constexpr double opponentWidth = 78;
constexpr double iconSide = 20;

// Takes seconds: 300 gives 5', 90 gives 1.5' and 100 gives 1.7'. NaN fails the first test and
// infinity the second, so neither reaches the cast, which could not hold them.
std::string minutesOf(double seconds)
{
    const double minutes = seconds / 60;
    // A whole number of minutes that a count can hold; anything else, however odd, is written as it is.
    if (minutes == std::floor(minutes) && std::abs(minutes) < 1e15)
        return std::to_string(static_cast<long long>(minutes)) + "'";
    return base::formatPattern("%.1f'", minutes);
}

}  // namespace

Color rowShade(bool isDark)
{
    return isDark ? darkRow : lightRow;
}

GameList::GameList(double top, std::string referenceUser) : referenceUser_(std::move(referenceUser))
{
    list_ = &add<engine::ListView>(engine::ListView::Options{
        .at = {0, top}, .size = {WIDTH, HEIGHT - top}, .onRowRender = [this](const engine::Row& row) {
            if (row.index < games_.size())
                render(row.group, games_[row.index]);
        }});
    list_->rowTouched.listen(lifetime(), [this](const engine::RowTouch& touch) {
        if (touch.phase == engine::RowPhase::Tap && touch.index < games_.size())
            chosen.emit(games_[touch.index]);
    });
}

void GameList::append(const std::vector<protocol::chess::HistoryGame>& games)
{
    for (const auto& game : games) {
        // Stored before its row is inserted, so that a row drawn at once finds its game.
        games_.push_back(game);
        // The exchange yields the old flag and flips it: three games and then two more come out
        // dark, light, dark and then light, dark.
        const Color shade = rowShade(std::exchange(isDark_, !isDark_));
        list_->insertRow({.height = rowHeight, .color = {shade, shade}});
    }
}

void GameList::reload()
{
    list_->reloadData();
}

void GameList::render(Group& row, const protocol::chess::HistoryGame& game) const
{
    // A game that this user did not win counts as lost, with the winner as opponent, so the list
    // must hold only games this user played.
    const bool won = game.winnerUsername == referenceUser_;
    const std::string result = won ? MUI.WIN_LABEL : MUI.LOSE_LABEL;
    // The result has a column as wide as either of its texts, so that the rest of every row stands in line.
    const Font resultFont{.size = 12};
    const double resultColumn =
        std::max(engine::textWidth(MUI.WIN_LABEL, resultFont), engine::textWidth(MUI.LOSE_LABEL, resultFont));
    const auto& opponent = won ? game.loserUsername : game.winnerUsername;
    const int level = won ? game.loserChineseChessLevel : game.winnerChineseChessLevel;

    row.add<Label>({.text = Util::covertStringToHourString(game.startAt),
                    .at = {margin, hourY},
                    .textFontSize = 15,
                    .textColor = COLOR::BLACK,
                    .textAlign = Align::Left});
    row.add<Label>({.text = Util::covertStringToDateString(game.startAt),
                    .at = {margin, dateY},
                    .textFontSize = 11,
                    .textColor = dateColour,
                    .textAlign = Align::Left});
    const double middle = rowHeight / 2;
    // The image is placed by its centre: the icon spans 72 to 88, and the name has the room from
    // 92 to 170.
    row.addImage(Util::getLevelPath(level), levelIcon, {opponentX + levelIcon.width / 2, middle});
    row.add<Label>({.text = opponent,
                    .at = {opponentX + levelIcon.width + 4, middle},
                    .width = opponentWidth,
                    .textFontSize = 12,
                    .textColor = COLOR::BLACK,
                    .textAlign = Align::Left});

    // Gap and result together are always 6 + resultColumn wide, so the time ends at the same x in
    // each row: with a column of 30, a text of 22 gets a gap of 14 and one of 30 a gap of 6.
    row.add<InlineRow>(Point{WIDTH - margin, middle})
        .icon(game.isMystery ? "icon_grey_mystery.png" : "icon_mode_normal.png", iconSide)
        .icon("icon_grey_ruby.png", iconSide)
        .text(Util::toNumberWithSymol(game.bet), COLOR::BLACK, 12)
        .icon("icon_grey_clock.png", iconSide)
        .text(minutesOf(game.time), COLOR::BLACK, 12)
        .gap(6 + resultColumn - engine::textWidth(result, resultFont))
        .text(result, won ? winColour : COLOR::BLACK, resultFont.size)
        .alignRight();
}

}  // namespace views::history
