/*
 * Obeys commands from standard input, one per line, on an app that runs off screen, and prints
 * each reply. While no input waits, frames run on in real time. The loop ends with the input or
 * when the app asks to exit.
 */
#include "app/App.h"
#include "drive/Commands.h"
#include "drive/RealTimeDriver.h"
#include "engine/Stage.h"

#include <fmt/core.h>

#include <optional>
#include <poll.h>
#include <unistd.h>

namespace {

bool hasInput()
{
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    // A timeout of 0 returns at once, so frames are not held up.
    return ::poll(&input, 1, 0) > 0;
}

/// The app runs on while no line comes. Nothing once the input or the app has ended.
std::optional<std::string> nextLine(drive::RealTimeDriver& driver)
{
    // A last line without a newline is still returned; the next call then gives nothing. Blank
    // lines are skipped.
    std::string line;
    while (!engine::runtime().isExitRequested()) {
        char byte = 0;
        if (!hasInput())
            driver.frame();
        else if (::read(STDIN_FILENO, &byte, 1) <= 0)
            return line.empty() ? std::nullopt : std::optional(line);
        else if (byte != '\n')
            line += byte;
        else if (!line.empty())
            return line;
    }
    return std::nullopt;
}

void obeyInput(const app::Options& options)
{
    const app::App app(options, engine::Toolkit::Mode::OffScreen);
    engine::runtime().stage().setDensity(2);
    engine::runtime().notify(engine::SystemEvent::Start);

    drive::RealTimeDriver driver;
    while (const auto line = nextLine(driver)) {
        fmt::print("{}", drive::runCommand(driver, *line));
        // Output to a pipe is buffered, so a waiting reader needs the flush.
        std::fflush(stdout);
    }
    engine::runtime().notify(engine::SystemEvent::Exit);
}

}  // namespace

int main(int argc, char** argv)
{
    const auto summary = "Runs the client off screen, and obeys a command on each line of standard input:\n";
    return app::runProgram({"drive", summary + drive::commandHelp(), obeyInput}, {argv + 1, argv + argc});
}
