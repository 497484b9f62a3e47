/*
 * Builds the runtime, the desktop platform and the client in the order in which App.h declares
 * them, since later members take references to earlier ones or values made from them. The free
 * functions here serve as callbacks for the platform and reach the running loop through
 * engine::runtime(). Once all members exist, the constructor's body connects the log to stderr.
 */
#include "app/App.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/Logger.h"
#include "engine/Alerts.h"
#include "platform/desktop/Disk.h"

#include <fmt/core.h>

namespace app {
namespace {

using platform::desktop::resourceFolder;

void post(std::function<void()> event)
{
    engine::runtime().post(std::move(event));
}

void showSheet(const platform::sandbox::Sheet& sheet, base::Callback<int> onAnswer)
{
    // The usual outcome is the last.
    const int usual = static_cast<int>(sheet.buttons.size());
    engine::runtime().alerts().show({sheet.title, sheet.message, {sheet.buttons, usual}}, std::move(onAnswer));
}

std::string textOf(const std::optional<Constants::ServerAddress>& address)
{
    return address ? fmt::format("{}:{}", address->HOST, address->PORT) : std::string();
}

void say(std::string_view line)
{
    fmt::print(stderr, "{}\n", line);
}

}  // namespace

// resourceFolder() feeds both the runtime and the desktop. The start time is rounded down to a
// whole engine::Duration.
App::App(const Options& options, engine::Toolkit::Mode mode)
    : toolkit_(mode), runtime_({.resourceFolder = resourceFolder(),
                                .screenSize = options.screenSize,
                                .startTime = std::chrono::floor<engine::Duration>(std::chrono::system_clock::now())}),
      desktop_({.profileFolder = options.dataFolder,
                .resourceFolder = resourceFolder(),
                .authorityFile = options.authorityFile,
                .webAddress = textOf(options.hosts.web),
                .appVersion = Constants::VERSION,
                .screenShape = options.screenSize.width / options.screenSize.height},
               post),
      unavailable_(post), sandbox_(showSheet, post, desktop_.http()),
      platform_(options.sandbox ? desktop_.with(sandbox_) : desktop_.with(unavailable_)),
      client_(platform_, options.hosts)
{
    // Listening needs lifetime_, which is the last member and so exists only from here on. It is
    // also destroyed first, which ends the listeners before the objects they listen to go.
    reportToTerminal(options.verbose);
    global().session.opensCaro = options.caro;
}

void App::reportToTerminal(bool verbose)
{
    runtime_.missingResource.listen(lifetime_, [](const std::string& path) { say("Missing resource: " + path); });

    // Unhandled errors come as warnings, with the user's secrets blanked. The log's errors are failed requests, which
    // are everyday events that the screens explain.
    core::Logger& logger = *global().logger;
    // The listener outlives this call, so it takes its own copy of the flag.
    logger.log.listen(lifetime_, [verbose](const core::LogLine& line) {
        if (verbose || line.level == core::LogLevel::Warning)
            say(line.text);
    });
    if (verbose)
        logger.console.listen(lifetime_, say);
}

}  // namespace app
