#pragma once

#include "base/Callback.h"

namespace core {

/// Starts the push service. From then on this device is registered with the game server whenever
/// the user's profile arrives, and withdrawn when the user is logged off.
void startPushRegistration();

/// Sends nothing unless the device is registered. `onEnded` runs when the request is over, or at once without one.
void withdrawPushRegistration(base::Callback<> onEnded = {});

}  // namespace core
