#pragma once

#include "base/Json.h"
#include "base/Signal.h"
#include "core/constants/Hosts.h"
#include "core/records/BonusNewUser.h"
#include "core/records/Cookies.h"
#include "core/records/MessageStore.h"
#include "core/records/Session.h"
#include "core/records/Settings.h"
#include "core/records/User.h"
#include "engine/Timer.h"
#include "platform/Platform.h"
#include "protocol/Environment.h"

namespace protocol {
struct Achievement;
}

namespace core {

class Alert;
class IAPService;
class Logger;
class Media;
class MessageBar;
class Network;
class NoticeBus;
class NotificationBar;
class ResourceProvider;

/// The user whose public profile is wanted.
struct ProfileTarget {
    std::string username;
    /// From the follow list, of any kind, while they are at a table: the text "viewer" while they watch a game.
    std::optional<base::Json> role;
};

/// Requests to open a screen, which may come from anywhere and are handled whatever screen is current.
struct AppEvents {
    base::Signal<ProfileTarget> GET_USER_PROFILE;
    base::Signal<protocol::Conversation> OPEN_CHAT_CHANNEL;
    base::Signal<protocol::TournamentRef> GO_TO_TOURNAMENT;
    base::Signal<> GO_TO_FOOTBALL_BETTING;
    base::Signal<protocol::Achievement> SHOW_ACHIEVEMENT;
};

/// The states of a rewarded video.
enum class VungleState { WILL_NOT_PLAY = 1, WILL_PLAY, READY_TO_PLAY, PLAY_COMPLETE, PLAY_RESUME_APP };

/// What the whole app shares during one run. One exists at a time, and `global()` finds it.
class Global {
public:
    /// Sets Constants for this run, so the engine's runtime must exist. The records hold defaults until `loadRecords`.
    explicit Global(const platform::Platform& platform, const Constants::HostOverrides& hosts = {});
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;
    ~Global();

    const platform::Platform platform;

    // The services. Whoever starts the run owns them and sets these before the first screen opens.
    Logger* logger = nullptr;
    Media* media = nullptr;
    ResourceProvider* resourceProvider = nullptr;
    Network* network = nullptr;
    NoticeBus* notice = nullptr;
    Alert* alert = nullptr;
    core::IAPService* IAPService = nullptr;
    MessageBar* messageBarView = nullptr;
    NotificationBar* notificationBar = nullptr;

    AppEvents events;
    base::Signal<VungleState> vungleCallBackEvent;

    /// The game server that answered the probe.
    std::optional<std::string> HOST;
    int PORT = 5000;

    // The persisted records (core/records/Storage.h). A resume replaces their contents: keep no reference into them.
    User user;
    Cookies cookies;
    Settings settings;
    MessageStore message;
    BonusNewUser bonusNewUser;

    // What is kept for this run only.
    OneShots tmp;
    Session session;
    InvitationPause invitation;
    TableChoices chineseChessCache;
    BoardPan gomoku;
    std::vector<protocol::Conversation> conversations;
    std::optional<int> roomType;         ///< GAME_DATA.ROOMFREE, ROOMNORMAL and so on.
    bool suggestUserChangePass = false;  ///< The home screen is to judge the typed password once.

    /// Runs while a card purchase waits for its Ruby.
    engine::Timer buyRubyUnsucessfulTimer;
    ProductData productData;

    // From the server's environment.
    std::optional<int> maximumInvitationPerDay;
    std::optional<bool> isExcludeOldInvitation;
    std::optional<protocol::RubyRates> rubyRates;
    std::optional<protocol::SmsConfig> smsConfig;
    std::vector<protocol::UiConfig> uiConfig;
    std::optional<protocol::Money> vungleReward;
    std::optional<protocol::Money> checkUserMoneyToShowVungLeReward;

    /// A plain alert titled "Information". It makes no sound, and several may be open at once.
    void showAlert(const std::string& text) const;

    /// For callbacks that belong to no screen: it lasts as long as the run.
    [[nodiscard]] const base::Lifetime& lifetime() const { return lifetime_; }

private:
    base::Lifetime lifetime_;
};

/// Throws outside a run.
[[nodiscard]] Global& global();

/// Opens a user's public profile. Does nothing for an empty name.
void showProfile(const std::string& username);

}  // namespace core

using core::global;
