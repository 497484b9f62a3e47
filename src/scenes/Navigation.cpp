/*
 * Turns each navigation call into one request to the engine's scene manager, either a change of
 * screen or an overlay on top of it. The small helpers in the unnamed namespace fix effect, time
 * and modality, so that the methods mostly just pair a target with a helper. Parameters travel as
 * std::any, so the type put in here has to be the very type that the target scene reads. Screens
 * opened through gotoScene also learn where they were opened from, while those opened through
 * fadeTo get no parameters.
 */
#include "scenes/Navigation.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Runtime.h"
#include "scenes/Services.h"

namespace scenes {
namespace {

constexpr auto popUpTime = 100ms;
constexpr auto slideTime = 400ms;
constexpr auto zoomTime = 400ms;
constexpr auto slowZoomTime = 500ms;

using namespace Constants;

// No time is set here, so the default of the engine's options applies.
void fadeIn(std::string_view overlay, std::any params = {})
{
    sceneManager().showOverlay(overlay, {.effect = Effect::CrossFade, .params = std::move(params)});
}

// Despite the name, the effect is a zoom. hideOverlay defaults to the same effect and the same
// 100ms, so change both together if opening and closing should keep matching.
engine::SceneOptions getDialogSlidingOption(std::any params)
{
    return {.effect = Effect::ZoomOutIn, .time = popUpTime, .params = std::move(params)};
}

void popUp(std::string_view overlay, std::any params = {})
{
    sceneManager().showOverlay(overlay, getDialogSlidingOption(std::move(params)));
}

// The helper that marks its overlay as modal; the profile and the chat use it.
void zoomInModal(std::string_view overlay, std::any params)
{
    sceneManager().showOverlay(
        overlay, {.effect = Effect::ZoomOutIn, .time = zoomTime, .isModal = true, .params = std::move(params)});
}

}  // namespace

engine::SceneManager& sceneManager()
{
    return engine::runtime().scenes();
}

void fadeTo(std::string_view screen)
{
    sceneManager().gotoScene(screen, {.effect = Effect::CrossFade});
}

void Navigation::gotoScene(std::string_view name, engine::SceneOptions options, InitialParams given)
{
    // Replaces whatever the caller put into options.params; what the new screen should receive
    // belongs in `given`. Opened from screen A with a tableId, for example, the target gets A and
    // that tableId as previousScence, and `given` as its own initialParams.
    options.params = ScreenParams{{sceneManager().screenName(), initialParams_}, std::move(given)};
    sceneManager().gotoScene(name, std::move(options));
}

void Navigation::gotoLogin()
{
    fadeTo(SCR_LOGIN);
}

void Navigation::gotoCategory()
{
    gotoScene(SCR_GAME_CATEGORY, {.effect = Effect::CrossFade});
}

void Navigation::gotoLobby()
{
    fadeTo(SCR_CHINESE_CHESS_LOBBY);
}

void Navigation::goToGameId(const std::optional<protocol::Id>& tableId)
{
    // There is no return after this call: without a table the home screen is requested first and
    // the lobby right after it, with an empty tableId.
    if (!tableId)
        gotoCategory();
    gotoScene(SCR_CHINESE_CHESS_LOBBY, {.effect = Effect::FromRight, .time = slideTime}, {.tableId = tableId});
}

void Navigation::gotoHistory(const std::string& username)
{
    // While the history list is the current screen the call does nothing, whichever username is
    // given.
    if (sceneManager().screenName() != SCR_CHINESE_CHESS_HISTORY_INFO)
        gotoScene(SCR_CHINESE_CHESS_HISTORY_INFO, {.effect = Effect::FromRight, .time = slideTime}, {username});
}

void Navigation::gotoHistoryDetails()
{
    fadeTo(SCR_CHINESE_CHESS_HISTORY_DETAILS);
}

void Navigation::gotoTournamentLobby()
{
    fadeTo(SCR_TOURNAMENT_LOBBY);
}

void Navigation::goToTournament()
{
    fadeTo(SCR_TOURNAMENT_DETAILS);
}

void Navigation::gotoPreviousScene()
{
    // An unset cookie and an empty name both mean that there is nowhere to go back to, and the
    // current screen stays.
    if (const auto previous = global().cookies.previousScence.value_or(""); !previous.empty())
        fadeTo(previous);
}

// Opens no screen itself but hands the request to the shared tableJoin service. An empty table id
// is dropped silently, so callers may pass on the id of a user who sits at no table.
void Navigation::gotoGameScene(const protocol::Id& tableId, std::optional<int> roomType, protocol::Role role)
{
    if (!tableId.empty())
        services().tableJoin.request({tableId, roomType, role});
}

void Navigation::gotoProfile(const core::ProfileTarget& user)
{
    // A target without a username is ignored, since the profile scene asks the server by that
    // name.
    if (!user.username.empty())
        zoomInModal(SCR_PROFILE, user);
}

void Navigation::gotoChatChannel(const protocol::Conversation& conversation)
{
    // The conversation is given twice, as the cookie and as the overlay's parameter. The cookie is
    // set first, so it is already current when the overlay is requested.
    global().cookies.selectedChatChannel = conversation;
    zoomInModal(SCR_CHAT_CHANNEL, conversation);
}

void Navigation::gotoFollowing()
{
    sceneManager().showOverlay(SCR_FOLLOWING, {.effect = Effect::ZoomOutIn, .time = slowZoomTime});
}

void Navigation::gotoFootballBetting()
{
    fadeIn(SCR_FOOTBALL_BETTING);
}

void Navigation::showNotificationDialog()
{
    popUp(SCR_NOTIFICATION);
}

void Navigation::showAccountInfoDialog(AccountInfoParams params)
{
    popUp(SCR_ACCOUNT_INFO, params);
}

void Navigation::showTransactionDialog()
{
    popUp(SCR_TRANSACTION);
}

void Navigation::showAvatarDialog()
{
    popUp(SCR_AVATAR);
}

void Navigation::showVipAccountDialog(BackParams params)
{
    popUp(SCR_VIP_ACCOUNT, std::move(params));
}

void Navigation::showPaymentDialog(BackParams params)
{
    popUp(SCR_PAYMENT, std::move(params));
}

void Navigation::showTournamentInfoSharingDialog(SharingParams params)
{
    fadeIn(SCR_OVERLAY_REGISTER_TOURNAMENT, std::move(params));
}

void Navigation::showAchievementLevelUp(SharingParams params)
{
    fadeIn(SCR_OVERLAY_ACHIEVEMENT_LEVEL_UP, std::move(params));
}

void Navigation::showAchievementTournamentPrize(SharingParams params)
{
    fadeIn(SCR_OVERLAY_ACHIEVEMENT_TOURNAMENT_PRIZE, std::move(params));
}

void Navigation::showEarningRubyDialog(SharingParams params)
{
    fadeIn(SCR_OVERLAY_EARNING_RUBY_SUGGESTION, std::move(params));
}

void Navigation::showFacebookFriendDialog(FacebookFriendParams params)
{
    fadeIn(SCR_OVERLAY_FACEBOOK_FRIEND, std::move(params));
}

void Navigation::hideOverlay(Effect effect, engine::Duration time)
{
    sceneManager().hideOverlay(effect, time);
}

}  // namespace scenes
