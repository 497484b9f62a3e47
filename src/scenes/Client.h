#pragma once

#include "core/Application.h"
#include "scenes/Services.h"

namespace scenes {

/// The whole client for one run: its services, what lies above all screens, and the screens. Make it after the
/// engine's runtime, whose start event then opens the splash screen.
class Client {
public:
    Client(const platform::Platform& platform, const Constants::HostOverrides& hosts);
    ~Client();

private:
    core::Application application_;
    Services services_;
};

}  // namespace scenes
