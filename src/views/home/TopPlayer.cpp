#include "views/home/TopPlayer.h"

#include "core/Global.h"
#include "core/util/Money.h"
#include "views/Controls.h"
#include "views/Spinner.h"
#include "views/home/Pane.h"

#include <algorithm>

namespace views {
namespace {

constexpr std::size_t shownRanks = 10;
constexpr std::size_t medalRanks = 3;
constexpr double titleHeight = 36;
constexpr double rowPitch = 1.5 * ROW_HEIGHT;
constexpr double markX = 22;
constexpr double nameX = 42;
constexpr double lineOffset = 9;
constexpr Size rubySize{25, 25};
constexpr double rubyX = nameX + 7;
constexpr double nameMargin = 4;

double paneWidth()
{
    return Constants::MAXIMUN_SLIDE_LENGHT_TOLERANCE_LEFT;
}

Label& addGroundAndTitle(Group& pane)
{
    addPaneGround(pane, paneWidth());
    return addPaneTitle(pane, MUI.TOP_PLAYER_RUBY_TITLE, {{}, {paneWidth(), titleHeight}});
}

void addRankMark(Group& rows, std::size_t rank, Point at, Color color)
{
    if (rank <= medalRanks)
        rows.addImage(getImagePath("icon_top_" + std::to_string(rank) + ".png"), {STANDARD_SIZE, STANDARD_SIZE}, at);
    else
        rows.add<Label>({.text = std::to_string(rank), .at = at, .textColor = color});
}

void addRow(Group& rows, const Rect& area, std::size_t rank, const protocol::TopPlayer& player)
{
    const Color color = player.username == global().user.username ? COLOR::ORANGE : COLOR::LIGHT_GRAY;
    const double middle = area.center().y;
    addRankMark(rows, rank, {markX, middle}, color);
    rows.add<Label>({.text = player.username,
                     .at = {nameX, middle - lineOffset},
                     .width = area.width - nameX - nameMargin,
                     .textColor = color,
                     .textAlign = Align::Left});

    const Point ruby{rubyX, middle + lineOffset};
    rows.addImage(getImagePath("icon_ruby.png"), rubySize, ruby);
    rows.add<Label>({.text = Util::toNumberWithSymol(player.money),
                     .at = ruby + Point{rubySize.width / 2, 0},
                     .textFontSize = 11,
                     .textColor = color,
                     .textAlign = Align::Left});
    addPaneSeparator(rows, area);
}

}  // namespace

TopPlayer::TopPlayer()
    : title_(addGroundAndTitle(*this)), rows_(addGroup()),
      indicator_(addSmallSpinner(*this, {paneWidth() / 2, HEIGHT / 2}))
{
}

void TopPlayer::reload(const std::vector<protocol::TopPlayer>& players)
{
    rows_.clear();
    Rect area{{0, titleHeight}, {paneWidth(), std::min(rowPitch, (HEIGHT - titleHeight) / shownRanks)}};
    for (std::size_t rank = 1; rank <= std::min(players.size(), shownRanks); ++rank) {
        addRow(rows_, area, rank, players[rank - 1]);
        area.y = area.bottom();
    }
    deactiveIndicator();
}

void TopPlayer::changeLanguage()
{
    title_.setText(MUI.TOP_PLAYER_RUBY_TITLE);
}

void TopPlayer::activeIndicator()
{
    indicator_.setVisible(true);
}

void TopPlayer::deactiveIndicator()
{
    indicator_.setVisible(false);
}

}  // namespace views
