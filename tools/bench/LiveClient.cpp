/*
 * Runs the real client in this process against a server in a child process, and measures the
 * processor's time of each frame. The child prints its addresses and folders as command line
 * options, which the parent reads and hands to the app. A script then drives the client from
 * inside the window's event loop: whenever it waits, `frame` runs a nested loop until the next
 * frame and notes what that one cost.
 */
#include "bench/LiveClient.h"

#include "core/Constants.h"
#include "engine/SceneManager.h"
#include "local_server/DataFolder.h"
#include "local_server/Server.h"
#include "local_server/net/Listener.h"
#include "rig/Rig.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <sstream>

namespace bench {
namespace {

constexpr auto serverTickPeriod = 20ms;

engine::WallTime systemTime()
{
    return std::chrono::floor<engine::Duration>(std::chrono::system_clock::now());
}

void serve(const std::string& folderPath, const Opponents& opponents)
{
    using namespace local_server;
    // The application keeps a reference to this count, so it must live as long.
    int noArguments = 0;
    const QCoreApplication application(noArguments, nullptr);
    DataFolder folder(folderPath + "/server");
    Server server({.now = systemTime()});
    server.accounts().open(username, server.now()).setPassword(rig::Rig::password);
    fillRecords(server, opponents);
    seatOpponents(server, opponents);
    seatCaroHost(server);

    const Listener game(server, {.tls = folder.identity()});
    const Listener web(server, {.webOnly = true});
    // Printed only now, as the ports are known once the listeners exist. The parent splits the
    // line at white space into eight words, so the paths must hold none.
    fmt::print("--server 127.0.0.1:{} --web 127.0.0.1:{} --ca {} --data-dir {}/client\n", game.port(), web.port(),
               folder.authorityPath(), folderPath);
    // Output into a pipe is buffered; without this the parent would wait for the line while the
    // child sits in its loop.
    std::fflush(stdout);

    QTimer tick;
    // Takes the system's time rather than adding a period, so a late tick loses nothing.
    tick.callOnTimeout([&] { server.advanceTo(systemTime()); });
    tick.start(serverTickPeriod);
    QCoreApplication::exec();
}

}  // namespace

LiveServer::LiveServer(const Opponents& opponents) : process_([&] { serve(folder_.path(), opponents); })
{
    std::istringstream words(process_.readLine());
    clientOptions_.assign(std::istream_iterator<std::string>(words), {});
}

// The order of the members matters: the display sets the environment that the toolkit reads, and
// the server's process is forked before the app brings a toolkit into this one.
LiveClient::LiveClient(Display::Density density, const Opponents& opponents)
    : display_(density), server_(opponents),
      app_(app::parseOptions({server_.clientOptions().begin(), server_.clientOptions().end()}),
           engine::Toolkit::Mode::OnScreen)
{
    rig::storeRegularUser(username);
}

void LiveClient::run(const std::function<void()>& script)
{
    // The script runs inside the window's own loop, which goes on ticking and painting whenever a frame is awaited.
    std::exception_ptr failure;
    QTimer::singleShot(0, [&] {
        try {
            waitScene(Constants::SCR_GAME_CATEGORY);
            script();
        } catch (const std::exception&) {
            // Kept until the window's loop has returned, so that no exception passes through the
            // event loop. The exit is requested in either case.
            failure = std::current_exception();
        }
        engine::runtime().requestExit();
    });
    engine::Window(engine::runtime(), "bench", "assets/images/icon.png").run();
    if (failure)
        std::rethrow_exception(failure);
}

void LiveClient::frame()
{
    if (engine::runtime().isExitRequested())
        throw drive::Error("the app has ended");
    QEventLoop loop;
    // Ends the listening on return, before a later frame could call into the loop that is gone.
    const base::Lifetime waiting;
    engine::runtime().enterFrame.listen(waiting, [&] { loop.quit(); });
    if (loop.exec() != 0)
        throw drive::Error("interrupted");
    // Delivered before the clock is read, so it counts in this frame.
    QCoreApplication::sendPostedEvents();  // The painting.

    const Milliseconds end = processTime();
    // One frame's end is the next one's start: ends at 900 and 912 ms give 12 ms, with whatever
    // the script did in between.
    const Milliseconds time = end - std::exchange(frameStart_, end);
    // True for an empty list, so the first frame after a reset names its screen. A tie keeps the
    // earlier one.
    if (std::ranges::all_of(frameTimes_, [&](Milliseconds other) { return other < time; })) {
        const engine::SceneManager& scenes = engine::runtime().scenes();
        worstScreen_ =
            scenes.overlayName().empty() ? scenes.screenName() : scenes.screenName() + " under " + scenes.overlayName();
    }
    frameTimes_.push_back(time);
}

std::vector<Milliseconds> LiveClient::takeFrameTimes()
{
    worstScreen_.clear();
    return std::exchange(frameTimes_, {});
}

}  // namespace bench
