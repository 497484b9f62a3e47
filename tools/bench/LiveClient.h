#pragma once

#include "app/App.h"
#include "bench/Display.h"
#include "bench/Play.h"

namespace bench {

/// A local server behind TLS in a process of its own, so that it weighs on no figure.
class LiveServer {
public:
    explicit LiveServer(const Opponents& opponents);

    /// Those that lead a client to it, with a data folder of its own.
    [[nodiscard]] const Command& clientOptions() const { return clientOptions_; }

private:
    rig::TemporaryFolder folder_;
    Process process_;
    Command clientOptions_;
};

/// The client as the desktop runs it, with its window, sockets, files and sound, in real time.
class LiveClient : public drive::Driver {
public:
    LiveClient(Display::Density density, const Opponents& opponents);

    /// Opens the window, signs in, and runs `script` from the home screen on. Then the run is over.
    void run(const std::function<void()>& script);

    /// The processor's time for each frame since the last call, with its input, its painting and its way to the
    /// display. It includes the sound's thread and the driver's glances at the screen.
    [[nodiscard]] std::vector<Milliseconds> takeFrameTimes();

    /// The longest frame since the last call to `takeFrameTimes`, and the screen and overlay that it ended on.
    [[nodiscard]] std::string worstFrameScreen() const { return worstScreen_; }

private:
    void frame() override;

    Display display_;
    LiveServer server_;
    app::App app_;
    std::vector<Milliseconds> frameTimes_;
    std::string worstScreen_;
    Milliseconds frameStart_{};
};

}  // namespace bench
