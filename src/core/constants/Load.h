#pragma once

namespace engine {
struct Rect;
}

namespace platform {
struct DeviceFacts;
}

/// Sets the constants that differ from run to run. `core::Global` calls these when it is made.
namespace Constants {

struct HostOverrides;

void loadHosts(const HostOverrides& overrides);

/// The values of Device.h and Layout.h. `screen` is in content coordinates.
void loadDevice(const platform::DeviceFacts& facts, const engine::Rect& screen);

}  // namespace Constants
