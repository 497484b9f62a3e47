/*
 * Level and VIP pictures that turn an optional number into an image path, both when made and
 * through their setters.
 */
#include "views/Badges.h"

#include "views/Controls.h"

namespace views {
namespace {

std::string vipPicture(std::optional<int> type)
{
    return getImagePath(type == GAME_DATA.VIP2 ? "icon_vip_plus.png" : "icon_vip.png");
}

}  // namespace

LevelBadge::LevelBadge(const Options& options)
    : Image(Util::getLevelPath(options.level), options.size, options.at, options.anchor)
{
}

void LevelBadge::setLevel(std::optional<int> level)
{
    setPath(Util::getLevelPath(level));
}

VipBadge::VipBadge(const Options& options) : Image(vipPicture(options.type), options.size, options.at, options.anchor)
{
    // The base class has only been given a picture; this call also hides the badge for a type that
    // is no VIP.
    setType(options.type);
}

void VipBadge::setType(std::optional<int> type)
{
    setPath(vipPicture(type));
    setVisible(type == GAME_DATA.VIP1 || type == GAME_DATA.VIP2);
}

}  // namespace views
