/*
 * Places a tab's content right of the column and above the action bar, on a background picture,
 * and clips it to that area.
 */
#include "views/user_panel/TabContent.h"

#include "core/util/Assets.h"

namespace views::user_panel {

Rect TabContent::area()
{
    return {{columnWidth, 0}, {WIDTH - columnWidth, HEIGHT - ACTION_BAR_HEIGHT}};
}

TabContent::TabContent() : Group(area().corner())
{
    addImage(Util::getImagePath("bg_profile_right_black_menu.png"), area().size(), {}, anchor::TopLeft);
    setClip(Rect({}, area().size()));
}

}  // namespace views::user_panel
