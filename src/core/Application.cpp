/*
 * Builds the client's services, puts them into `Global` and ties them to the engine. A system
 * event reaches `Parts::follow`, which fires the matching notice on the bus and then pauses,
 * resumes or closes the network. `Parts::keepRecords` hears the notices and loads or saves the
 * records, but does nothing until START has come.
 */
#include "core/Application.h"

#include "core/Alert.h"
#include "core/ErrorReporter.h"
#include "core/Global.h"
#include "core/IAPService.h"
#include "core/Logger.h"
#include "core/Media.h"
#include "core/MessageBar.h"
#include "core/Network.h"
#include "core/Notice.h"
#include "core/NotificationBar.h"
#include "core/PushRegistration.h"
#include "core/ResourceProvider.h"
#include "core/constants/Edition.h"
#include "core/constants/Screens.h"
#include "core/records/Storage.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "platform/Ads.h"

namespace core {
namespace {

using engine::SystemEvent;

// Gives `Global` a message bar that can be called before a view supplies a real one.
class NoMessageBar final : public MessageBar {
    void showMessage(const std::string&, double) override {}
};

class NoNotificationBar final : public NotificationBar {
    void addNotification(int, const protocol::BroadcastData&) override {}
    [[nodiscard]] int countCurrentNotifications() const override { return 0; }
};

void startAds(const base::Lifetime& lifetime)
{
    using platform::VideoEvent;
    // Static, because the callback below uses it after this function has returned. `at` throws for
    // an event without a row, so a new `VideoEvent` needs one here.
    static const std::map<VideoEvent, VungleState> states{
        {VideoEvent::FailedToStart, VungleState::WILL_NOT_PLAY}, {VideoEvent::Started, VungleState::WILL_PLAY},
        {VideoEvent::Available, VungleState::READY_TO_PLAY},     {VideoEvent::Watched, VungleState::PLAY_COMPLETE},
        {VideoEvent::Ended, VungleState::PLAY_RESUME_APP},
    };

    auto& ads = global().platform.ads;
    ads.initInterstitials(Constants::APP_ID);
    ads.initVideos(Constants::APP_ID_VUNGLE,
                   {lifetime, [](VideoEvent event) { global().vungleCallBackEvent.emit(states.at(event)); }});
}

}  // namespace

// Members are built in this order and destroyed in reverse, so `shared` exists before the services
// and outlives them.
struct Application::Parts {
    Parts(const platform::Platform& platform, const Constants::HostOverrides& hosts);

    void follow(SystemEvent event);
    void keepRecords(const Notice& heard);

    Global shared;
    Logger logger;
    Media media;
    ResourceProvider resourceProvider;
    Network network;
    NoticeBus notice;
    Alert alert;
    IAPService purchases;
    NoMessageBar messageBar;
    NoNotificationBar notificationBar;
    // Declared after the logger and the network, which its reports use, so it is destroyed before
    // them.
    ErrorReporter errorReporter;

    // Set by START and never set back.
    bool isRunning = false;
};

Application::Parts::Parts(const platform::Platform& platform, const Constants::HostOverrides& hosts)
    : shared(platform, hosts), media(platform.sound), resourceProvider(platform.files, platform.http),
      network(platform), alert(platform.sound), purchases(platform.store)
{
    // `Global` gets plain pointers to these members, which stay valid because `Parts` lives on the
    // heap and is not moved.
    shared.logger = &logger;
    shared.media = &media;
    shared.resourceProvider = &resourceProvider;
    shared.network = &network;
    shared.notice = &notice;
    shared.alert = &alert;
    shared.IAPService = &purchases;
    shared.messageBarView = &messageBar;
    shared.notificationBar = &notificationBar;
}

void Application::Parts::follow(SystemEvent event)
{
    switch (event) {
    case SystemEvent::Start: notice.fire(ApplicationNotice::START); break;
    case SystemEvent::Suspend:
        // The notice is fired before the network is paused, and likewise before it is closed on
        // exit, so the network is still up at that point.
        notice.fire(ApplicationNotice::SUSPEND);
        network.pause();
        break;
    case SystemEvent::Resume:
        notice.fire(ApplicationNotice::RESUME);
        network.resume();
        break;
    case SystemEvent::Exit:
        notice.fire(ApplicationNotice::EXIT);
        network.tcpClose(CloseReason::Exit);
        break;
    }
}

void Application::Parts::keepRecords(const Notice& heard)
{
    if (heard == ApplicationNotice::START) {
        loadRecords();
        // Set only once the records are loaded: if loading throws, a later SUSPEND or EXIT saves
        // nothing.
        isRunning = true;
        engine::runtime().scenes().gotoScene(Constants::SCR_SPLASH);
    }

    // Before the start the records hold defaults, which must not replace what is stored.
    if (!isRunning)
        return;
    if (heard == ApplicationNotice::RESUME)
        loadRecords();
    else if (heard == ApplicationNotice::SUSPEND || heard == ApplicationNotice::EXIT)
        saveRecords();
}

Application::Application(const platform::Platform& platform, const Constants::HostOverrides& hosts)
    : parts_(std::make_unique<Parts>(platform, hosts))
{
    // Needs `parts_`, which has just made `Global`. The listeners below are bound to its lifetime,
    // so they do not outlast the parts they call.
    const auto& lifetime = global().lifetime();

    // The first listener, so the records are loaded or saved before any screen hears of the event.
    parts_->notice.addCallback(lifetime, [this](const Notice& notice) { parts_->keepRecords(notice); });
    engine::runtime().system.listen(lifetime, [this](SystemEvent event) { parts_->follow(event); });
    engine::runtime().scenes().unknownScene.listen(lifetime, [](const std::string& name) {
        global().logger->write(LogLevel::Warning, "No screen is called " + name);
    });
    // Comes after the services are in place, since the video callback goes through `global()`.
    startAds(lifetime);
    startPushRegistration();
}

// Defined here because `std::unique_ptr` needs the complete `Parts` to delete it.
Application::~Application() = default;

}  // namespace core
