/*
 * Gives the screens their shared behaviour: a root group, server and notice listeners, and default
 * reactions to trouble with the connection or the sign-in. Messages reach serverCallback, while
 * notices are split by type and passed through the dispatch overloads to one hook each. Screens
 * override those hooks, and call createScene's base version first because group() has nothing to
 * return before it. Listeners are bound to the scene's lifetime; what must outlast a screen, such
 * as the alerts of showWayOn, is bound to the global one.
 */
#include "scenes/BaseScene.h"

#include "core/Alert.h"
#include "core/Global.h"
#include "core/Logger.h"
#include "core/Media.h"
#include "core/MessageBar.h"
#include "core/Network.h"
#include "core/records/Storage.h"
#include "core/util/Device.h"
#include "protocol/Notifications.h"
#include "views/ActionBar.h"
#include "views/TextField.h"

#include <fmt/core.h>

#include <array>
#include <utility>

namespace scenes {
namespace {

using core::ApplicationNotice;
using core::NetworkNotice;
using core::UserNotice;

constexpr auto conversationPeriod = 60s;

std::string nameOf(NetworkNotice notice)
{
    // The notice's value is the index, so the names must keep the order of the enumerators: value
    // 3 gives CONNECTED_TO_SERVER. A value beyond the 11 names makes at() throw, so a new notice
    // needs its name here too.
    constexpr std::array names{"CONNECTING_TO_SERVER",       "CANNOT_CONNECT_TO_SERVER", "CONNECTION_IS_CLOSED",
                               "CONNECTED_TO_SERVER",        "TOKEN_IS_INVALID",         "NETWORK_IS_UNREACHABLE",
                               "UNSUPPORTED_CLIENT_VERSION", "INVALID_MESSAGE_FORMAT",   "RETRYING_CONNECT_TO_SERVER",
                               "CANNOT_RETRY_DUE_SERVER",    "SENDING_IS_FAILED"};
    return names.at(static_cast<std::size_t>(notice));
}

void requestConversations()
{
    global().network->tcpSend({GROUP.CONVERSATION, TYPE.GET_ALL_CONVERSATION});
}

bool isSignInAnswer(const ServerMessage& message)
{
    // Both ways of signing in count, since signInAgain may have used either the password hash or
    // the Facebook token.
    return message.is(GROUP.USER, TYPE.AUTHENTICATE_USER) || message.is(GROUP.USER, TYPE.SOCIAL_AUTH);
}

/// Trying the same credentials again would meet the same answer.
bool isFinalRefusal(protocol::Error error)
{
    // Any other error is not final, so the stored credentials are kept for a later try.
    return error == ERROR.UNKNOWN_ACCOUNT || error == ERROR.USER_IS_DISABLED_BY_ADMIN ||
           error == ERROR.INVALID_USERNAME_OR_PASSWORD;
}

void resumeMusic()
{
    const auto& cookies = global().cookies;
    // Music needs both the setting and a game in progress; if either is missing it is stopped.
    // During a game other than these two, the media object is left as it is.
    if (!global().settings.music || !cookies.isPlayingGame)
        global().media->stopMusic();
    else if (cookies.currentGameId == GAME_ID::CHINESE_CHESS)
        global().media->playChineseMusic();
    else if (cookies.currentGameId == GAME_ID::GOMOKU)
        global().media->playGomokuMusic();
}

/// The way on from every screen: it waits for an alert that is open, and is told once, though its cause comes back
/// at each try to connect while it waits.
void showWayOn(const std::string& text, engine::AlertButtons buttons, std::function<void(int)> onAnswer)
{
    auto& alert = *global().alert;
    // Questions are told apart by their text: the same text is not queued twice, while a different
    // one takes its turn. The answer is bound to the global lifetime, so it still works after the
    // screen that asked is gone.
    if (!alert.isAsking(text))
        alert.showInTurn(text, std::move(buttons), {global().lifetime(), std::move(onAnswer)});
}

}  // namespace

void BaseScene::createScene()
{
    conversationTimer_.every(conversationPeriod, requestConversations);
    initialParams_ = params<ScreenParams>().initialParams;

    group_ = &view().addGroup({ORIGIN_X, ORIGIN_Y});
    group_->touch.listen(lifetime(), [](const engine::Touch& touch) {
        if (touch.began())
            hideKeyboard();
        return false;
    });
}

void BaseScene::backToPreviousScene(Effect effect)
{
    // The name is empty when no screen opened this one, and then the home screen takes its place.
    const std::string previous = previousScence().name;
    gotoScene(previous.empty() ? SCR_GAME_CATEGORY : previous, {.effect = effect});
}

void BaseScene::addLeftView(DisplayObject& child)
{
    // The shift is relative to the child's own place: a child at x = 10 goes to 10 - WIDTH, and
    // moveScene(WIDTH) then shows it at 10.
    child.setX(child.x() - WIDTH);
}

void BaseScene::addRightView(DisplayObject& child)
{
    rightView_.remove();
    rightView_ = child;
    child.setX(child.x() + WIDTH);
}

void BaseScene::listenToServer()
{
    // The bar is renewed here and not in serverCallback, so a screen that overrides the hook
    // without calling the base still gets it. The hook runs afterwards and sees every message,
    // this one included.
    global().network->addCallback(lifetime(), [this](const ServerMessage& message) {
        // A game's stake is settled as the user leaves its table, often after the next screen is made.
        if (message.is(GROUP.USER, TYPE.PROFILE_UPDATED))
            reloadActionBar();
        serverCallback(message);
    });
}

void BaseScene::listenToNotices()
{
    global().notice->addCallback(lifetime(), [this](const core::Notice& notice) { systemCallback(notice); });
}

void BaseScene::listenToApplication()
{
    global().notice->addCallback(lifetime(), [this](const core::Notice& notice) {
        // Both notice listeners hear the same source. This one picks out the application notices,
        // which systemCallback passes over, so a screen that needs both kinds must register both.
        if (const auto* step = std::get_if<ApplicationNotice>(&notice))
            runtimeCallback(*step);
    });
}

void BaseScene::keyPressed(engine::Key key)
{
    // Every key other than Back ends up in the menu hook.
    if (key == engine::Key::Back)
        onBackEvent();
    else
        onMenuEvent();
}

void BaseScene::systemCallback(const core::Notice& notice)
{
    if (const auto* user = std::get_if<UserNotice>(&notice))
        dispatch(*user);
    else if (const auto* network = std::get_if<NetworkNotice>(&notice))
        dispatch(*network);
}

void BaseScene::dispatch(UserNotice notice)
{
    using enum UserNotice;
    // The last three notices have no default reaction; a screen that needs one of them overrides
    // systemCallback.
    switch (notice) {
    case AUTHENTICATE_SUCCESSFUL: return requestDataAfterLoginAuthenticate();
    case INVALID_USERNAME_OR_PASSWORD: return invalidUsernameOrPasswordCallback();
    case AUTH_TOKEN_EXPIRED: return authTokenExpired();
    case LOGOFF_DUE_TO_ANOTHER_AUTHENTICATED_SESSION: return logOffDueSameAccountCallback();
    case UPDATE_CONVERSATIONS: return reloadConversationStatus();
    case GOT_NOTIFICATION: return reloadNotificationStatus();
    case SERVER_SYSTEM_ERROR:
    case RELOAD_GUI:
    case HAS_INVITATION: return;
    }
}

void BaseScene::dispatch(NetworkNotice notice)
{
    using enum NetworkNotice;
    global().logger->print("Constants.NOTICE.NETWORK-" + nameOf(notice));
    switch (notice) {
    case UNSUPPORTED_CLIENT_VERSION: return unsupportVersionCallback();
    case TOKEN_IS_INVALID: return invalidTokenCallback();
    case CANNOT_CONNECT_TO_SERVER: return cannotConnectToServerCallback();
    case CONNECTING_TO_SERVER: return isConnectingToServerCallback();
    case CONNECTION_IS_CLOSED: return conectionIsClosedCallback();
    case RETRYING_CONNECT_TO_SERVER: return tryConnectToServerCallback();
    case CANNOT_RETRY_DUE_SERVER: return cannotConnectDueServerCallback();
    case SENDING_IS_FAILED: return sendingIsFailedCallback();
    // The hook comes first, so whatever connectedToServerEvent sends goes out ahead of the
    // requests for notifications and conversations.
    case CONNECTED_TO_SERVER: connectedToServerCallback(); return requestDataAfterLoginAuthenticate();
    case NETWORK_IS_UNREACHABLE:
    case INVALID_MESSAGE_FORMAT: return;
    }
}

void BaseScene::reloadConversationStatus()
{
    if (actionBar)
        actionBar->updateConversationStatus();
}

void BaseScene::reloadNotificationStatus()
{
    if (actionBar)
        actionBar->updateNotificationStatus();
}

void BaseScene::logOffDueSameAccountCallback()
{
    // The credentials go before the sign-in screen opens. With them gone signInAgain returns
    // false, so this device does not sign itself in again and compete with the other session.
    forgetCredentials();
    gotoLogin();
    global().alert->show(MUI.LOGOFF_BY_SAME_ACCOUNT_IS_LOGGING_LABEL, {MUI.DISMISS_BUTTON_LABEL});
}

void BaseScene::unsupportVersionCallback()
{
    // Answers are numbered from 1, so Exit is 1 and Update is 2. Whichever is chosen the app ends;
    // Update opens the market first.
    enum Answer { Exit = 1, Update };
    const auto onAnswer = [](int button) {
        if (button == Update)
            Util::openMarket();
        engine::runtime().requestExit();
    };
    showWayOn(MUI.OLD_VERSION_LABEL, {{MUI.EXIT_BUTTON_LABEL, MUI.OK_BUTTON_LABEL}, Update}, onAnswer);
}

void BaseScene::invalidTokenCallback()
{
    // The screen may well be gone when the player answers; the way to the sign-in must not go with it.
    if (!signInAgain())
        showWayOn(MUI.TOKEN_IS_INVALID_LABEL, MUI.DISMISS_BUTTON_LABEL, [](int) { fadeTo(SCR_LOGIN); });
}

void BaseScene::isConnectingToServerCallback()
{
    global().messageBarView->show(MUI.CONNECTING_TO_SERVER_LABEL);
}

void BaseScene::conectionIsClosedCallback()
{
    global().messageBarView->show(MUI.CONNECTION_IS_NOT_STABLE);
}

void BaseScene::tryConnectToServerCallback()
{
    global().messageBarView->show(MUI.RETRYING_CONNECT_TO_SERVER_LABEL);
}

void BaseScene::cannotConnectDueServerCallback()
{
    global().network->tcpClose(core::CloseReason::CannotRetry);
    // Nothing works without the server any more.
    showWayOn(MUI.CANNOT_CONNECT_TO_SERVER_LABEL, MUI.EXIT_BUTTON_LABEL, [](int) { engine::runtime().requestExit(); });
}

void BaseScene::connectedToServerCallback()
{
    global().messageBarView->show(MUI.CONNECTED_TO_SERVER_LABEL);
    connectedToServerEvent();
}

void BaseScene::runtimeCallback(ApplicationNotice notice)
{
    if (notice == ApplicationNotice::RESUME) {
        // The flag is cleared before the hook runs, so isSuspend() is already false inside
        // applicationResume.
        isSuspend_ = false;
        applicationResume();
        resumeMusic();
    } else if (notice == ApplicationNotice::SUSPEND || notice == ApplicationNotice::EXIT) {
        // EXIT stops the music like SUSPEND but never sets the flag by itself: SUSPEND followed by
        // EXIT leaves it true, EXIT alone leaves it as it was.
        isSuspend_ = isSuspend_ || notice == ApplicationNotice::SUSPEND;
        if (global().settings.music)
            global().media->stopMusic();
    }
}

UserBar& BaseScene::createActionBar(Group& parent, std::function<void()> backAction)
{
    actionBar.remove();
    // This must be worked out before the bar is built, because backAction is moved from there and
    // could no longer be tested.
    const bool hasExit = backAction != nullptr;
    actionBar = parent.add<UserBar>({.actions = {.avatarAction = [this] { showNotificationDialog(); },
                                                 .btnChatAction = [this] { gotoFollowing(); },
                                                 .backButtonAction = std::move(backAction)},
                                     .showBackButton = hasExit,
                                     .showNotiChat = true});
    return *actionBar;
}

void BaseScene::reloadActionBar()
{
    // A screen without a bar is normal here, since each PROFILE_UPDATED message leads to this
    // call.
    if (actionBar)
        actionBar->reload(global().user.type, global().user.money);
}

void BaseScene::getProfile()
{
    global().network->tcpSend({GROUP.USER, TYPE.GET_PROFILE, protocol::UserRequest{global().user.username}});
}

void BaseScene::requestDataAfterLoginAuthenticate()
{
    const protocol::NotificationRequest unread{global().user.username, GAME_DATA.NOTIFICATION_UNREAD};
    global().network->tcpSend({GROUP.USER, TYPE.GET_NOTIFICATION, unread});
    requestConversations();
}

// True means only that an attempt has been sent. Its outcome arrives later, and the listener added
// below handles a final refusal.
bool BaseScene::signInAgain()
{
    const auto& user = global().user;
    auto& network = *global().network;
    if (!user.username.empty() && user.hashedPassword)
        network.authenticate(user.username, *user.hashedPassword);
    else if (user.fbAccessToken)
        network.fbAuthenticate(*user.fbAccessToken);
    else
        return false;

    // Each attempt renews this lifetime, so repeated attempts do not pile up listeners. It is
    // separate from the scene's own so that the first sign-in answer can end it while the other
    // listeners go on.
    automaticSignIn_.renew();
    network.addCallback(automaticSignIn_, [this](const ServerMessage& message) {
        if (!isSignInAnswer(message))
            return;
        automaticSignIn_.end();
        // An answer may arrive after the screen has been left; then neither the credentials nor
        // the current screen may be touched.
        if (lifetime().alive() && isFinalRefusal(message.errorType())) {
            forgetCredentials();
            gotoLogin();
        }
    });
    return true;
}

void BaseScene::announceSignIn()
{
    auto& messageBar = *global().messageBarView;
    if (const auto& username = global().user.username; !username.empty())
        messageBar.show(fmt::format("{} {}", username, MUI.HAS_LOGGED_IN_LABEL));
    // Taking the bonus out while reading it makes sure it is announced once.
    if (const auto bonus = std::exchange(global().tmp.dailyLoginBonus, {}))
        messageBar.show(fmt::format("{} {}", MUI.GOT_BONUS_LABEL, *bonus));
    // The count stops at the limit. CategoryScene compares it with the same constant to choose the
    // icon of its settings button.
    if (auto& signIns = global().cookies.timesNotificateVipFeature; signIns < TIMESNOTIFICATE_VIP_FEATURE)
        ++signIns;
}

void forgetCredentials()
{
    auto& user = global().user;
    user.username.clear();
    user.password.reset();
    user.hashedPassword.reset();
    user.fbAccessToken.reset();
    // Saving comes last, so that the emptied fields are what is written to storage.
    core::saveUser();
}

}  // namespace scenes
