/*
 * Draws the rows of the match list and holds the small rules about a match that decide what a row
 * shows. drawGameRow picks a drawing helper by row type and rowHeight picks the height for the
 * same type, so the two must stay in step or rows overlap or leave gaps. The helpers add their
 * children to the group they are given, measured from the row's top left. A match row has a column
 * at either side and a narrow centre for the status and the time.
 */
#include "views/football_betting/GameItem.h"

#include "base/Utf8.h"
#include "core/util/Dates.h"
#include "core/util/GameRules.h"
#include "core/util/Money.h"
#include "views/Controls.h"
#include "views/InlineRow.h"

#include <cstdlib>

namespace views::football {
namespace {

// Limits in UTF-8 bytes, not letters, so a name with accents keeps fewer letters. 14 bytes keep
// "Manchester Uni" of "Manchester United".
constexpr std::size_t teamBytes = 14;
constexpr std::size_t tournamentBytes = 23;
constexpr int mostStars = 5;
constexpr std::int64_t betsForAllStars = 20;

constexpr double margin = 10;
constexpr double centreWidth = 84;
constexpr double iconSide = 20;
// Heights inside a match row of 95: the sides stack their lines at 20, 45 and 69, the centre at
// 22, 50 and 70.
constexpr double teamY = 20;
constexpr double teamSize = 14;
constexpr double detailsY = 45;
constexpr double figuresY = 69;
constexpr double detailSize = 11;
constexpr double statusY = 22;
constexpr double clockY = 50;
constexpr double clockSize = 16;
constexpr double dayY = 70;
constexpr Size starsSize{30, 30};
constexpr Size inPlaySize{26, 26};
constexpr double rubyIcon = 22;
constexpr double rubyInset = 5;
constexpr double rubyGap = 3;

constexpr Color detailColor = Color::hex(0xB8AFA4);

// What one side has left beside the centre: a row 360 wide gives 180 - 42 - 10 = 128.
double columnWidth(double width)
{
    return width / 2 - centreWidth / 2 - margin;
}

void drawTitle(Group& row, const MatchRow& data, double width)
{
    row.addRect({width, titleRowHeight}, {}, palette::lacquerLight, anchor::TopLeft)
        .setGradient(palette::lacquerLight, palette::lacquer);
    row.addRect({width, 1}, {0, titleRowHeight - 1}, palette::hairline, anchor::TopLeft);
    const double middle = titleRowHeight / 2;
    row.addImage(getImagePath("football-title-icon-cup.png"), {iconSide, iconSide}, {margin + iconSide / 2, middle});
    // The text starts at 40 and stops one margin short of the sign: in a row 360 wide it gets 280
    // and ends at 320, where the sign begins at 330.
    row.add<Label>({.text = data.groupTitle,
                    .at = {2 * margin + iconSide, middle},
                    .width = width - 4 * margin - 2 * iconSide,
                    .textFontSize = teamSize,
                    .textColor = palette::gold,
                    .textAlign = Align::Left,
                    .bold = true});
    // The sign tells what a tap will do: minus closes an open group, plus opens a closed one.
    const auto* sign = data.isShow ? "football-title-icon-minus.png" : "football-title-icon-plus.png";
    row.addImage(getImagePath(sign), {iconSide, iconSide}, {width - margin - iconSide / 2, middle});
}

/// Before kick-off, how much is bet; afterwards the result, or that the match is under way or called off.
void drawStatus(Group& row, const FootballGame& game, Point at)
{
    // The order of the cases matters: a cancelled match that also has a score shows the cancelled
    // text, and the scores are read only after hasScore has held.
    if (!hasKickedOff(game))
        row.addImage(getImagePath("icon_star_" + std::to_string(starCount(game.countBet)) + ".png"), starsSize, at);
    else if (game.isCanceled)
        row.add<Label>({.text = MUI.FOOTBALL_BETTING_IS_CANCELED_TEXT,
                        .at = at,
                        .width = centreWidth,
                        .textColor = COLOR::LIGHT_GRAY,
                        .shrinkTo = centreWidth});
    else if (game.hasScore())
        row.add<Label>({.text = std::to_string(*game.hostScore) + " - " + std::to_string(*game.guestScore),
                        .at = at,
                        .textFontSize = clockSize,
                        .textColor = palette::gold,
                        .bold = true});
    else
        row.addImage(getImagePath("soccerbet-01.png"), inPlaySize, at);
}

// `x` is the outer edge that the name is aligned to, so host and guest both grow towards the
// centre. The colour is chosen by the whole name, because teamColor compares for equality and a
// cut name would not match.
void drawSide(Group& row, const FootballGame& game, const std::string& team, double x, Align align, double width)
{
    row.add<Label>({.text = cutName(team, teamBytes),
                    .at = {x, teamY},
                    .width = columnWidth(width),
                    .textFontSize = teamSize,
                    .textColor = teamColor(game, team),
                    .textAlign = align,
                    .bold = true});
}

void drawMatch(Group& row, const FootballGame& game, double width)
{
    row.addRect({width, matchRowHeight}, {}, palette::panel, anchor::TopLeft);
    row.addRect({width, 1}, {0, matchRowHeight - 1}, palette::white.withAlpha(0.08), anchor::TopLeft);
    const double right = width - margin;
    const double column = columnWidth(width);
    drawSide(row, game, game.host, margin, Align::Left, width);
    drawSide(row, game, game.guest, right, Align::Right, width);

    // Read without a check, so a game must carry its tournament; groupGames relies on the same
    // when the table is built.
    const auto& tournament = *game.footballTournament;
    row.add<Label>(
        {.text = cutName(Util::getFootballTournamentName(tournament.nameVn, tournament.nameEN, tournament.nameCN),
                         tournamentBytes),
         .at = {margin, detailsY},
         .width = column,
         .textFontSize = detailSize,
         .textColor = detailColor,
         .textAlign = Align::Left,
         .keepsWhatFits = true});
    row.add<InlineRow>(Point{margin, figuresY})
        .text("Ruby:", detailColor, detailSize)
        .gap(rubyGap)
        .icon("icon_ruby.png", rubyIcon, rubyInset)
        .text(Util::toNumberWithSymol(game.countMoney), palette::gold, detailSize, column);

    // Both rates hang from the right margin, level with the tournament and the ruby line of the
    // left column.
    const auto line = [&](const std::string& name, const base::Json& rate, double y) {
        row.add<Label>({.text = name + ": " + protocol::rateText(rate),
                        .at = {right, y},
                        .width = column,
                        .textFontSize = detailSize,
                        .textColor = detailColor,
                        .textAlign = Align::Right});
    };
    line(MUI.FOOTBALL_BETTING_OVER_UNDER_TEXT, game.overUnderRate, detailsY);
    line(MUI.FOOTBALL_BETTING_RATIO, game.finalGameRate, figuresY);

    const double centre = width / 2;
    drawStatus(row, game, {centre, statusY});
    // `diff` comes from the same call by which groupGames chooses a match's day group.
    const auto time = Util::getDiffTime(game.kickOffTime);
    row.add<Label>({.text = time.hours, .at = {centre, clockY}, .textFontSize = clockSize, .bold = true});
    row.add<Label>({.text = time.diff,
                    .at = {centre, dayY},
                    .width = centreWidth,
                    .textFontSize = detailSize,
                    .textColor = detailColor,
                    .shrinkTo = centreWidth});
}

void drawLoadMore(Group& row, double width)
{
    row.addRect({width, loadMoreRowHeight}, {}, palette::lacquer.withAlpha(0.85), anchor::TopLeft);
    row.add<Label>({.text = MUI.FOOT_BALL_BETTING_LOAD_MORE,
                    .at = {width / 2, loadMoreRowHeight / 2},
                    .textColor = palette::gold,
                    .bold = true});
}

}  // namespace

// A kick-off time that gives no timestamp counts as not kicked off, so such a match shows its
// stars. The comparison is strict: at the very moment of kick-off the answer is still false.
bool hasKickedOff(const FootballGame& game)
{
    const auto kickOff = Util::getTimeStamp(game.kickOffTime);
    return kickOff && *kickOff < Util::getCurrentTimeStamp();
}

// Rounds the size of the count to the nearest four: 1 bet gives 0 stars, 2 give 1, 5 give 1, 6
// give 2 and 18 give 5. The cap is needed above 20, as 22 bets would otherwise come to (22 + 2) /
// 4 = 6. The sign is ignored.
int starCount(std::int64_t countBet)
{
    if (countBet > betsForAllStars || countBet < -betsForAllStars)  // also before the least value, which has no abs
        return mostStars;
    const auto bets = std::abs(countBet);
    return static_cast<int>((bets + 2) / 4);  // A quarter of the bets, halves going up.
}

// Never splits a character: "Việt" cut to 4 bytes leaves "Vi", since the third letter alone takes
// bytes 3 to 5. The result is a copy, so it does not depend on the life of `name`.
std::string cutName(std::string_view name, std::size_t bytes)
{
    return std::string(base::utf8::prefixWithin(name, bytes));
}

// If the favoured team is neither of the two, both names stay ivory.
Color teamColor(const FootballGame& game, const std::string& team)
{
    return game.overTeam == team ? favouredColor : palette::ivory;
}

double rowHeight(RowType type)
{
    switch (type) {
    case RowType::GROUP_TITLE: return titleRowHeight;
    case RowType::GROUP_CONTENT: return matchRowHeight;
    case RowType::LOAD_MORE: return loadMoreRowHeight;
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new row type lacks a case.
    return matchRowHeight;
}

void drawGameRow(Group& row, const MatchRow& data, double width)
{
    switch (data.rowType) {
    case RowType::GROUP_TITLE: return drawTitle(row, data, width);
    // Only match rows carry a game, and makeRows sets it on each of them; a content row without
    // one must not get here.
    case RowType::GROUP_CONTENT: return drawMatch(row, *data.game, width);
    case RowType::LOAD_MORE: return drawLoadMore(row, width);
    }
}

}  // namespace views::football
