#pragma once

#include "base/Callback.h"
#include "protocol/Environment.h"

namespace scenes {

/// `onEnded` runs once the request was answered or has failed.
void requestEnvironment(base::Callback<> onEnded = {});

/// Stores the part of an environment answer that every screen asking for one keeps: the games' times and match
/// lengths, and the threshold of the rewarded-video offer.
void storeGameEnvironment(const protocol::Environment& environment);

/// Stores the rest: prices, offers, the VIP rules and the switches of features.
void storeServiceEnvironment(const protocol::Environment& environment);

}  // namespace scenes
