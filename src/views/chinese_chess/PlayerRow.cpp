#include "views/chinese_chess/PlayerRow.h"

#include "views/Badges.h"
#include "views/chinese_chess/RoomLayout.h"

namespace views::chess {
namespace {

constexpr double badgeLeft = 2;
constexpr double textLeft = 20;
constexpr double lineOffset = 8;

}  // namespace

InlineRow& PlayerRow::draw(const Row& row) const
{
    const double nameMiddle = height / 2 - (balance ? lineOffset : 0);
    if (level)
        row.group.add<LevelBadge>({.level = level, .at = {badgeLeft, nameMiddle}, .anchor = anchor::CenterLeft});
    if (balance) {
        row.group.add<InlineRow>(Point{textLeft, height / 2 + lineOffset})
            .icon("icon_grey_ruby.png", 25, 5)
            .text(" " + *balance, layout::grey, 11);
    }
    return row.group.add<InlineRow>(Point{textLeft, nameMiddle})
        .text(name, palette::white, FONT_SIZE, row.size.width - textLeft - keptFree);
}

}  // namespace views::chess
