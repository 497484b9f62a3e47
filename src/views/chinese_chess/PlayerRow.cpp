/*
 * Draws a user's level badge, name and optional balance into a list row, on one line or two.
 */
#include "views/chinese_chess/PlayerRow.h"

#include "views/Badges.h"
#include "views/chinese_chess/RoomLayout.h"

namespace views::chess {
namespace {

constexpr double badgeLeft = 2;
constexpr double textLeft = 20;
constexpr double lineOffset = 8;
constexpr double rubySide = 25;
constexpr double rubyInset = 5;
constexpr double balanceFontSize = 11;

}  // namespace

InlineRow& PlayerRow::draw(const Row& row) const
{
    // With a balance the name moves up by 8 and the balance down by 8 from the middle; without one
    // the name is centred.
    const double nameMiddle = height / 2 - (balance ? lineOffset : 0);
    // This tests whether a level is present, so a level of 0 still gets its badge.
    if (level)
        row.group.add<LevelBadge>({.level = level, .at = {badgeLeft, nameMiddle}, .anchor = anchor::CenterLeft});
    if (balance) {
        row.group.add<InlineRow>(Point{textLeft, height / 2 + lineOffset})
            .icon("icon_grey_ruby.png", rubySide, rubyInset)
            .text(" " + *balance, layout::grey, balanceFontSize);
    }
    return row.group.add<InlineRow>(Point{textLeft, nameMiddle})
        .text(name, palette::white, FONT_SIZE, row.size.width - textLeft - keptFree);
}

}  // namespace views::chess
