/*
 * Supplies the VIP rules from the user record and converts between Ruby and points; both
 * conversions go through `vipRules`, so they divide and multiply by a ratio above 0.
 */
#include "views/vip/VipRules.h"

#include "core/Global.h"

#include <algorithm>
#include <cmath>

namespace views {
namespace {

/// Far beyond any real amount, and well within what the counts can hold.
constexpr double mostPoints = 1e12;

}  // namespace

protocol::VipAccount vipRules()
{
    auto vip = global().user.vipAccount.value_or(protocol::VipAccount{});
    if (!std::isfinite(vip.pointRatio) || vip.pointRatio <= 0)
        vip.pointRatio = protocol::VipAccount{}.pointRatio;
    if (!std::isfinite(vip.vipPlusBonus))
        vip.vipPlusBonus = protocol::VipAccount{}.vipPlusBonus;
    // The milestones pass through unchecked here; `PointsMeter` checks its own copy.
    return vip;
}

std::int64_t pointsFor(std::int64_t ruby)
{
    // Clamped before the conversion, which is undefined for a double out of range. A ratio of 0.15
    // and 250 Ruby give 37.5, hence 37 points.
    return static_cast<std::int64_t>(
        std::clamp(std::floor(vipRules().pointRatio * static_cast<double>(ruby)), -mostPoints, mostPoints));
}

double rubyPerPoint()
{
    // The cap matters for a tiny ratio, whose inverse could be huge or even infinite.
    return std::min(1 / vipRules().pointRatio, mostPoints);
}

}  // namespace views
