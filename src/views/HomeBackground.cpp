#include "views/HomeBackground.h"

#include "core/util/Assets.h"

#include <algorithm>

namespace views {

Image& addHomeBackground(Group& parent)
{
    constexpr double aspect = 3.0 / 4;
    const double height = std::max(HEIGHT, WIDTH / aspect);
    return parent.addImage(Util::getImagePath("bg_home.png"), {height * aspect, height}, screenCenter());
}

}  // namespace views
