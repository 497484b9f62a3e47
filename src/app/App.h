#pragma once

#include "app/Options.h"
#include "engine/Runtime.h"
#include "engine/Window.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Unavailable.h"
#include "platform/sandbox/Sandbox.h"
#include "scenes/Client.h"

namespace app {

/// The client on the desktop platform, ready for whoever ticks its loop to report the start event.
class App {
public:
    App(const Options& options, engine::Toolkit::Mode mode);

private:
    void reportToTerminal(bool verbose);

    engine::Toolkit toolkit_;
    engine::Runtime runtime_;
    platform::desktop::Desktop desktop_;
    platform::desktop::Unavailable unavailable_;
    platform::sandbox::Sandbox sandbox_;
    platform::Platform platform_;
    scenes::Client client_;
    base::Lifetime lifetime_;
};

}  // namespace app
