/*
 * Runs the client against an in-memory server, one run at a time. start() builds a Run whose clock
 * begins at the server's time and launches the app on the phone; stop() tears it down, while the
 * server, link and phone stay. Each frame, the listeners from watch() bring the server to the
 * client's time and then move the link's traffic. Methods that wait, such as signIn() or
 * deliver(), depend on those frames for their answers.
 */
#include "rig/Rig.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/Network.h"
#include "core/NotificationBar.h"
#include "core/records/Storage.h"
#include "engine/Codecs.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Stage.h"
#include "engine/Window.h"
#include "local_server/Server.h"
#include "platform/desktop/Disk.h"

#include <cstdlib>
#include <ctime>

namespace rig {
namespace {

using namespace std::chrono;
using engine::runtime;

constexpr engine::WallTime firstMoment = sys_days(2026y / March / 1) + 9h + 30min;

/// Longer than the client leaves its socket unread.
constexpr auto deliveryTime = 200ms;

/// For the home screen to get its answers.
constexpr int visitsOfARegular = 10;  // Past the hints of the home screen and the rooms.
constexpr auto homeSettlingTime = 1s;

// Banners are counted but not retired, so after three of them the current count stays at 3 or more
// until the run ends.
struct StandInBars : core::MessageBar, core::NotificationBar {
    std::vector<std::string> messages;
    int banners = 0;

    void showMessage(const std::string& text, double) override { messages.push_back(text); }
    void addNotification(int, const protocol::BroadcastData&) override { ++banners; }
    int countCurrentNotifications() const override { return banners; }
};

}  // namespace

void needToolkit()
{
    // Not static, so that it goes before the toolkit's own static objects do.
    thread_local const engine::Toolkit toolkit(engine::Toolkit::Mode::OffScreen);
}

void storeRegularUser(const std::string& username)
{
    global().user.username = username;
    global().user.hashedPassword = engine::md5Hex(Rig::password);
    global().settings.currentVersion = Constants::VERSION;
    global().cookies.version = core::COOKIES_VERSION;
    global().cookies.timesPlaying = visitsOfARegular;
    global().cookies.timesPlayingForGameScreen = visitsOfARegular;
    core::saveRecords();
}

// Members are destroyed in reverse order: the view and the app go first, while the bars, the
// listeners' lifetime and the runtime still exist.
struct Rig::Run {
    explicit Run(const engine::Runtime::Options& options) : runtime(options) {}

    engine::Runtime runtime;
    base::Lifetime lifetime;
    StandInBars bars;
    std::shared_ptr<void> app;
    base::Handle<engine::Group> view;
};

Rig::Rig(Launcher launcher, const Options& options)
    : launcher_(launcher), options_(options),
      server_(std::make_unique<local_server::Server>(local_server::Options{.now = firstMoment})), link_(*server_),
      phone_(link_, link_)
{
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    needToolkit();
    if (options.language) {
        // In the server's country already, or the splash screen would choose that country's language.
        const core::Settings settings{.language = *options.language,
                                      .countryCode = Constants::GAME_DATA.COUNTRY_CODES.US};
        // Written before start(), so that the first run already finds it.
        phone_.files.write("settings.dat", base::toJson(settings).dump());
    }
    start();
}

Rig::~Rig()
{
    stop();
}

void Rig::restart()
{
    stop();
    start();
}

void Rig::stop()
{
    if (!run_)
        return;
    // The app hears of the exit, and its screens close, while the run is still whole. The link is
    // reset last, which also drops whatever was sent during the teardown.
    runtime().notify(engine::SystemEvent::Exit);
    runtime().handle([this] { run_->view.remove(); });
    runtime().scenes().closeAll();
    run_.reset();
    link_.reset();
}

void Rig::start()
{
    run_ = std::make_unique<Run>(engine::Runtime::Options{.resourceFolder = platform::desktop::resourceFolder(),
                                                          .screenSize = options_.screenSize,
                                                          .density = options_.density,
                                                          .startTime = server_->now()});
    // watch() reads run_->lifetime, so run_ must be set by now. Listening before the launch also
    // records problems from the app's construction.
    watch(run_->runtime);
    run_->app = launcher_(phone_.platform);
    if (runtime().scenes().names().empty() && runtime().stage().topLayer().children().empty()) {
        global().messageBarView = &run_->bars;
        global().notificationBar = &run_->bars;
    }
    runtime().notify(engine::SystemEvent::Start);
}

local_server::Account& Rig::account(const std::string& username)
{
    // A known account keeps the password it has, so signIn(), which stores the hash of
    // Rig::password, fits it only if the two match.
    if (auto* known = server_->accounts().find(username))
        return *known;
    auto& made = server_->accounts().open(username, server_->now());
    made.setPassword(password);
    return made;
}

void Rig::signIn(const std::string& username)
{
    account(username);
    storeRegularUser(username);
    restart();

    if (scene().empty())
        return signInWithoutScreens(username, engine::md5Hex(password));
    waitScene(Constants::SCR_GAME_CATEGORY);
    wait(homeSettlingTime);
}

std::string Rig::console(std::string_view line)
{
    auto answer = server_->console().run(line);
    if (answer.starts_with("error: "))
        throw drive::Error(std::string(line) + ": " + answer);
    // With a latency of 50 ms this runs for 250 ms.
    wait(link_.latency + deliveryTime);
    return answer;
}

void Rig::deliver(const protocol::ServerMessage& message)
{
    link_.inject(message);
    wait(link_.latency + deliveryTime);
}

protocol::Envelope Rig::lastSent(protocol::Type type)
{
    // A message already in the log ends the wait at once. To get one caused by a later action,
    // clear the link's log first.
    waitUntil([&] { return !sent(type).empty(); });
    return sent(type).back();
}

engine::Group& Rig::view()
{
    if (!run_->view) {
        // Done only when the group is made; while it exists, further calls return it and leave the
        // screens alone.
        runtime().scenes().closeAll();
        run_->view = runtime().stage().sceneLayer().addGroup();
    }
    return *run_->view;
}

engine::Group& Rig::blankScreen()
{
    view().clear();
    return view().addGroup(view().toLocal(runtime().stage().screen().corner()));
}

const std::vector<std::string>& Rig::barMessages() const
{
    return run_->bars.messages;
}

int Rig::bannerCount() const
{
    return run_->bars.banners;
}

void Rig::watch(engine::Runtime& runtime)
{
    const base::Lifetime& lifetime = run_->lifetime;
    runtime.enterFrame.listen(lifetime, [this] {
        // The server's clock moves first, so that what the link then hands over meets a server at
        // this frame's time.
        server_->advanceTo(engine::wallTime());
        link_.pump();
    });
    runtime.unhandledError.listen(lifetime, [this](const engine::UnhandledError& error) {
        problems_.push_back("unhandled error: " + error.message + '\n' + error.stackTrace);
    });
    runtime.missingResource.listen(
        lifetime, [this](const std::string& path) { problems_.push_back("missing resource: " + path); });
}

void Rig::signInWithoutScreens(const std::string& username, const std::string& hash)
{
    // Captured by copy, as this runs later, from the ping's callback. The wait below watches the
    // server's own connections, so it ends once the server lists the user.
    const auto authenticate = [=] { global().network->authenticate(username, hash); };
    global().network->pingTavoroServer({run_->lifetime, authenticate}, {});
    waitUntil([&] { return server_->connections().of(username).has_value(); });
    wait(deliveryTime);
}

}  // namespace rig
