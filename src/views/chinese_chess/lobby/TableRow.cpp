/*
 * Draws one lobby table as a strip: a status box at the left, the players in the middle, then the
 * figures, the mode and a mark at the right. The constructor adds the parts from the summary and
 * keeps none of it, so a row shows the table as it was when built. Left parts are placed from x 0
 * and right ones back from WIDTH, which leaves the names to take up a change of width.
 */
#include "views/chinese_chess/lobby/TableRow.h"

#include "core/util/Money.h"
#include "views/Badges.h"
#include "views/Controls.h"
#include "views/TableTexts.h"

#include <algorithm>

namespace views::chess {
namespace {

using protocol::chess::TableSummary;

constexpr double middle = TableRow::rowHeight / 2;
constexpr double upperLine = 15;
constexpr double lowerLine = 35;

// Columns, from the left edge...
constexpr double statusX = 25;
constexpr double badgeX = 60;
constexpr double nameX = 72;

// ...and from the right edge.
constexpr double figureIconInset = 129;
constexpr double figureInset = 119;
constexpr double modeInset = 55;
constexpr double markInset = 19;

constexpr Size statusSize{38, 38};
constexpr double statusRadius = 6;
constexpr double scoreRise = 8;
constexpr Size badgeSize{16.8, 12};
constexpr Size smallIcon{22, 22};
constexpr Size largeIcon{30, 30};
constexpr Size setIcon{11, 11};
constexpr double smallPrint = 11;
constexpr double figureSize = 12;
// A `std::size_t`, because `std::min` needs both arguments of one type and the other is
// `viewers.size()`.
constexpr std::size_t mostStars = 5;

constexpr Color ink = palette::lacquer;
constexpr Color faintInk = Color::hex(0x655D57);
constexpr Color waitingColor = Color::hex(0x6F6A66);
constexpr Color playingColor = Color::hex(0xC96700);

double nameWidth()
{
    // The name ends where the figure icon begins, 129 + 22 / 2 = 140 from the right edge. With a
    // WIDTH of 360 that leaves 360 - 140 - 72 = 148.
    return WIDTH - figureIconInset - smallIcon.width / 2 - nameX;
}

std::string markOf(const TableSummary& table)
{
    // A password takes precedence, so a locked table does not show its viewers. Otherwise 7
    // viewers give `icon_star_5.png` and none give `icon_star_0.png`.
    if (table.password)
        return "icon_orange_lock.png";
    return "icon_star_" + std::to_string(std::min(table.viewers.size(), mostStars)) + ".png";
}

}  // namespace

TableRow::TableRow(const TableSummary& table, bool isOffLimits)
{
    addStatusBox(table);
    addPlayer(table.host, upperLine);
    if (table.guest)
        addPlayer(*table.guest, lowerLine);
    else
        addFreeSeat(isOffLimits);
    addFigure("icon_grey_ruby.png", Util::toNumberWithSymol(table.bet), upperLine);
    addFigure("icon_grey_clock.png", minutesText(table.time) + "'", lowerLine);
    addMode(table);
    addImage(getImagePath(markOf(table)), largeIcon, {WIDTH - markInset, middle});
}

void TableRow::addStatusBox(const TableSummary& table)
{
    // Any status other than NEW is drawn as a game in play: the number moves 8 down to make room
    // for the score, 8 above the middle.
    const bool isNew = table.status == Constants::GAME_STATUS.NEW;
    addRect(statusSize, {statusX, middle}, isNew ? waitingColor : playingColor).setCornerRadius(statusRadius);
    add<Label>({.text = tableNumberText(table.number),
                .at = {statusX, isNew ? middle : middle + scoreRise},
                .bold = true,
                .shrinkTo = statusSize.width - 4});
    if (!isNew) {
        add<Label>({.text = std::to_string(table.hostWinCount) + " : " + std::to_string(table.guestWinCount),
                    .at = {statusX, middle - scoreRise},
                    .textFontSize = smallPrint,
                    .bold = true});
    }
}

void TableRow::addPlayer(const protocol::chess::Player& player, double y)
{
    // A player without a level gets a badge of level 1. The badge ends at 60 + 8.4 = 68.4, just
    // short of the name at 72.
    add<LevelBadge>({.level = player.level.value_or(1), .at = {badgeX, y}, .size = badgeSize});
    add<Label>({.text = player.username,
                .at = {nameX, y},
                .width = nameWidth(),
                .textColor = ink,
                .textAlign = Align::Left,
                .bold = true});
}

void TableRow::addFreeSeat(bool isOffLimits)
{
    // Takes the place of the level badge, which an empty seat does not have. The waiting text is
    // shown in either case.
    if (isOffLimits)
        addImage(getImagePath("icon_stop.png"), smallIcon, {badgeX, lowerLine});
    add<Label>({.text = MUI.WAITING_FOR_GUESTS_LABEL,
                .at = {nameX, lowerLine},
                .textFontSize = figureSize,
                .textColor = faintInk,
                .textAlign = Align::Left,
                .shrinkTo = nameWidth()});
}

void TableRow::addFigure(const char* icon, std::string text, double y)
{
    addImage(getImagePath(icon), smallIcon, {WIDTH - figureIconInset, y});
    add<Label>({.text = std::move(text),
                .at = {WIDTH - figureInset, y},
                .textFontSize = figureSize,
                .textColor = ink,
                .textAlign = Align::Left});
}

/// The mode's picture moves up when a match has its counter beneath.
void TableRow::addMode(const TableSummary& table)
{
    const bool isMatch = table.setNumber > 1;
    const double x = WIDTH - modeInset;
    addImage(getImagePath(table.isMystery ? "icon_mode_mysterious.png" : "icon_mode_normal.png"), largeIcon,
             {x, isMatch ? upperLine + 2 : middle});
    if (!isMatch)
        return;
    // Icon and text meet here: the icon ends 1 to the left and the text starts at the point
    // itself, so neither moves when the text grows. The second set of five reads 2/5.
    const Point joint{x - 3, lowerLine + 3};
    addImage(getImagePath("icon_gameset.png"), setIcon, joint - Point{1, 0}, anchor::CenterRight);
    add<Label>({.text = std::to_string(table.currentSet) + "/" + std::to_string(table.setNumber),
                .at = joint,
                .textFontSize = smallPrint,
                .textColor = ink,
                .textAlign = Align::Left});
}

}  // namespace views::chess
