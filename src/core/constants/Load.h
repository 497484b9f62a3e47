#pragma once

#include <string_view>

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
void loadDevice(const platform::DeviceFacts& facts);

/// Comes after `loadDevice`. `screen` is in content coordinates.
void loadLayout(const engine::Rect& screen, std::string_view densityClass);

/// Lasts until the next `loadLayout`.
void enlargeTextFieldFont(double points);

}  // namespace Constants
