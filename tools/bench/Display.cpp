#include "bench/Display.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr auto patience = 10s;
constexpr auto glancePeriod = 200us;
constexpr std::size_t glanceBytes = 8192;  // More than a row of pixels.

/// Xvfb complains of each display number that is taken, which is no news.
constexpr auto startServer = R"(command -v Xvfb >/dev/null || echo "bench: Xvfb is missing" >&2
    exec Xvfb -displayfd 1 -nolisten tcp -noreset -nocursor -fbdir "$1" -screen 0 "$2" 2>/dev/null)";

struct Screen {
    const char* mode;
    const char* pixelRatio;
};

Screen screenFor(Display::Density density)
{
    return density == Display::Density::Double ? Screen{"720x1280x24", "1"} : Screen{"1080x1920x24", "3"};
}

/// Whether the middle row of the screen, which the server keeps in a file, holds anything but black.
bool showsAnything(std::ifstream& screen)
{
    std::array<char, glanceBytes> row{};
    screen.seekg(screen.seekg(0, std::ios::end).tellg() / 2).read(row.data(), row.size());
    return std::ranges::any_of(row, [](char byte) { return byte != 0; });
}

}  // namespace

Display::Display(Density density)
    : server_(Command{"sh", "-c", startServer, "sh", folder_.path(), screenFor(density).mode})
{
    const auto set = [](const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); };
    set("DISPLAY", ':' + server_.readLine());
    set("QT_QPA_PLATFORM", "xcb");
    set("QT_QPA_PLATFORMTHEME", "generic");
    set("QT_SCALE_FACTOR", screenFor(density).pixelRatio);
    set("XDG_RUNTIME_DIR", folder_.path());
    set("SDL_AUDIODRIVER", "dummy");
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");  // Keeps the user's keyring out of it.
}

void Display::await(bool painted) const
{
    std::ifstream screen(folder_.path() + "/Xvfb_screen0", std::ios::binary);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (showsAnything(screen) != painted) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(painted ? "no window was painted" : "a window stayed open");
        std::this_thread::sleep_for(glancePeriod);
    }
}

}  // namespace bench
