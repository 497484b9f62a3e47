#pragma once

namespace core {

/// Starts the push service. From then on this device is registered with the game server whenever
/// the user's profile arrives, and withdrawn when the user is logged off.
void startPushRegistration();

/// Does nothing unless the device is registered.
void withdrawPushRegistration();

}  // namespace core
