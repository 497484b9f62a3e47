#include "views/user_panel/AvatarTab.h"

#include "core/Global.h"
#include "core/util/Dates.h"
#include "views/Avatar.h"
#include "views/widget/Lists.h"

namespace views::user_panel {
namespace {

constexpr int AVATARS = 26;
constexpr double bottomMargin = 35;
/// A finger that goes further up or down scrolls the pictures instead of choosing one.
constexpr double scrollSlop = 5;

struct Grid {
    int columns;
    Point corner;
    Point pitch;
    double side;

    /// Counts from 0, row by row.
    [[nodiscard]] Rect cell(int index) const
    {
        const int row = index / columns;
        return {corner + Point{index % columns * pitch.x, row * pitch.y}, {side, side}};
    }
};

constexpr Grid narrowGrid{2, {15, 10}, {100, 90}, 78};
constexpr Grid wideGrid{3, {18, 10}, {80, 70}, 78 * 0.75};

/// The avatar that the user has is framed in gold.
Avatar& addTile(Group& parent, const std::string& id, const Rect& cell)
{
    auto& avatar = parent.add<Avatar>({.id = id, .at = cell.center(), .size = cell.size()});
    avatar.setRoundedClip(Rect::around({}, cell.size()), cornerRadius);
    if (id == global().user.avatar) {
        auto& frame = parent.addRect(cell.size(), cell.center(), palette::clear);
        frame.setCornerRadius(cornerRadius);
        frame.setStroke(palette::gold, 3);
    }
    return avatar;
}

}  // namespace

AvatarTab::AvatarTab()
{
    const Grid& grid = Constants::ORIGIN_X == 0 ? narrowGrid : wideGrid;
    auto& scroller = add<ScrollView>(
        {.size = {area().width, HEIGHT - bottomMargin}, .endPadding = grid.corner.y, .dragSlop = scrollSlop});
    for (int index = 0; index < AVATARS; ++index) {
        const auto id = "0" + Util::convertTo2Digit(index + 1);
        addTile(scroller.content(), id, grid.cell(index)).onTap([this, id] { avatarEvent.emit(id); });
    }
}

}  // namespace views::user_panel
