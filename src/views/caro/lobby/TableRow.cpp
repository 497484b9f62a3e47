/*
 * Draws one table of the lobby list from a summary, which it reads in the constructor and does not
 * keep. The badge and the players have fixed places on the left, while the viewers picture, time
 * and stake are laid from the right edge inwards. The name width is what remains between them, so
 * the figures must be placed before the players. Colour and picture are chosen by free functions
 * that depend on the summary alone.
 */
#include "views/caro/lobby/TableRow.h"

#include "views/Badges.h"
#include "views/Controls.h"
#include "views/TableTexts.h"

#include <algorithm>

namespace views::caro {
namespace {

using protocol::caro::MatchSummary;

constexpr double middle = TableRow::rowHeight / 2;
constexpr double upperLine = 9;
constexpr double lowerLine = 21;
constexpr double singleLine = middle;

constexpr double badgeX = 20;
constexpr Size badgeSize{34, 22};
constexpr double badgeRadius = 4;
constexpr double levelX = 48;
constexpr Size levelSize{14, 10};
constexpr double nameX = 58;

constexpr double starsInset = 16;
constexpr Size starsSize{24, 24};
constexpr Size figureIcon{18, 18};
constexpr double figureGap = 6;
constexpr double print = 11;
constexpr std::size_t mostStars = 5;

constexpr Color ground = Color::hex(0xFBF6EC);
constexpr Color border = Color::hex(0xD9CDB8);
constexpr Color ink = palette::lacquer;
constexpr Color waitingBadge{0.4, 0.4, 0.4};
constexpr Color lockedBadge{1, 0, 0};
constexpr Color openBadge{1, 0.62, 0};

}  // namespace

Color badgeColour(const MatchSummary& table)
{
    // The status is tested first, so a new table with a password still gets the waiting colour and
    // not the locked one.
    if (table.status == Constants::GAME_STATUS.NEW)
        return waitingBadge;
    return table.password ? lockedBadge : openBadge;
}

std::string viewersPicture(const MatchSummary& table)
{
    // Seven viewers give icon_star_5.png and none give icon_star_0.png, so a picture is needed for
    // each count from 0 to 5.
    return "icon_star_" + std::to_string(std::min(table.viewers.size(), mostStars)) + ".png";
}

TableRow::TableRow(const MatchSummary& table)
{
    addRect({WIDTH, rowHeight}, {WIDTH / 2, middle}, border);
    // One unit less in height, on the same middle, leaves half a unit of the border colour showing
    // above and below.
    addRect({WIDTH, rowHeight - 1}, {WIDTH / 2, middle}, ground);
    addBadge(table);
    addImage(getImagePath(viewersPicture(table)), starsSize, {WIDTH - starsInset, middle});
    // The picture's middle is 16 from the edge, so twice that is its inset mirrored to its left.
    // With the gap, the time ends at WIDTH - 38.
    double right = WIDTH - starsInset * 2 - figureGap;
    right = addFigure("icon_grey_clock.png", minutesText(table.time) + "'", right);
    // Takes the left edge of the time as its start and hands on its own, so a longer time pushes
    // the stake to the left.
    right = addFigure("icon_grey_ruby.png", std::to_string(table.bet), right - figureGap);

    // A name has the row up to the stake.
    const double nameWidth = right - figureGap - nameX;
    // A host alone stands on the middle line. With a guest he moves up to 9 and the guest stands
    // at 21, both within the same width.
    addPlayer(table.host, table.guest ? upperLine : singleLine, nameWidth);
    if (table.guest)
        addPlayer(*table.guest, lowerLine, nameWidth);
}

void TableRow::addBadge(const MatchSummary& table)
{
    addRect(badgeSize, {badgeX, middle}, badgeColour(table)).setCornerRadius(badgeRadius);
    // Shrinking to 30 in a badge of 34 keeps 2 free on either side of a long number.
    add<Label>({.text = tableNumberText(table.number),
                .at = {badgeX, middle},
                .textFontSize = print,
                .bold = true,
                .shrinkTo = badgeSize.width - 4});
}

void TableRow::addPlayer(const protocol::caro::Player& player, double y, double width)
{
    add<LevelBadge>({.level = player.level, .at = {levelX, y}, .size = levelSize});
    add<Label>({.text = player.username,
                .at = {nameX, y},
                .width = width,
                .textFontSize = print,
                .textColor = ink,
                .textAlign = Align::Left,
                .bold = true,
                .keepsWhatFits = true});
}

/// Right-aligned at `right`, the icon before the text. Returns where the figure begins.
double TableRow::addFigure(const char* icon, std::string text, double right)
{
    auto& label = add<Label>({.text = std::move(text),
                              .at = {right, middle},
                              .textFontSize = print,
                              .textColor = ink,
                              .textAlign = Align::Right});
    // The icon depends on the label's measured width, so the label comes first. For a text 30
    // wide, the icon's middle is at right - 30 - 9 - 2 = right - 41, and the figure begins at
    // right - 50.
    const double iconX = right - label.width() - figureIcon.width / 2 - 2;
    addImage(getImagePath(icon), figureIcon, {iconX, middle});
    return iconX - figureIcon.width / 2;
}

}  // namespace views::caro
