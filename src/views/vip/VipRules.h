#pragma once

#include "protocol/VipAccount.h"

namespace views {

/// The service's VIP rules, with the defaults in place of what is missing or unusable: a `pointRatio` that is not a
/// positive number is the default one.
[[nodiscard]] protocol::VipAccount vipRules();

/// The VIP points of so much Ruby bought: the whole part of the ratio's product.
[[nodiscard]] std::int64_t pointsFor(std::int64_t ruby);

/// The Ruby that buys one point.
[[nodiscard]] double rubyPerPoint();

}  // namespace views
