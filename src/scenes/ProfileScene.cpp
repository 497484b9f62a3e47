/*
 * Loads a user's quick profile when the overlay is entered and offers actions on it. View events
 * become server requests or navigation; answers return through serverCallback, which updates the
 * view or reports the failure. Since answers to an earlier profile's requests may still arrive,
 * data_ is filled only by a matching answer, and what depends on the profile waits for it.
 */
#include "scenes/ProfileScene.h"

#include "base/Lookup.h"
#include "core/Alert.h"
#include "core/Global.h"
#include "core/Network.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"
#include "views/profile/Profile.h"

#include <utility>

namespace scenes {
namespace {

// An error missing from the table gets the general text, so the result is never without a message.
std::string failureText(protocol::Error error)
{
    return base::lookUp<std::string>(
               error,
               {{ERROR.INVALID_REQUEST_FOLLOW, MUI.PROFILE__ERROR_INVALID_REQUEST_FOLLOW},
                {ERROR.TARGET_USERNAME_NOT_EXIST, MUI.PROFILE__ERROR_TARGET_USERNAME_NOT_EXIST},
                {ERROR.INVALID_REQUEST_USER_QUICK_PROFILE, MUI.PROFILE__ERROR_INVALID_REQUEST_USER_QUICK_PROFILE},
                {ERROR.FRIEND_ALREADY_FOLLOWED, MUI.PROFILE__ERROR_FRIEND_ALREADY_FOLLOWED},
                {ERROR.FRIEND_STILL_NOT_FOLLOWED, MUI.PROFILE__ERROR_FRIEND_STILL_NOT_FOLLOWED},
                {ERROR.FRIEND_SELF_FOLLOW, MUI.PROFILE__ERROR_FRIEND_SELF_FOLLOW},
                {ERROR.INVALID_REQUEST_FIND_USER, MUI.PROFILE__ERROR_INVALID_REQUEST_FIND_USER},
                {ERROR.INVALID_USER_TOKEN, MUI.PROFILE__ERROR_INVALID_USER_TOKEN}})
        .value_or(MUI.PROFILE__ERROR_OTHER);
}

void refuse(const std::string& reason)
{
    global().alert->show(reason, {MUI.DISMISS_BUTTON_LABEL});
}

}  // namespace

void ProfileScene::createScene()
{
    BaseScene::createScene();
    const auto target = params<core::ProfileTarget>();
    username_ = target.username;
    // Read once at creation, and true for exactly this type; a change of the account while the
    // overlay is open has no effect on it.
    mayViewHistory_ = global().user.type == GAME_DATA.VIP2;
    // Clears what an earlier visit left behind; only viewHistory sets it again.
    global().cookies.isProfileGoToHistoryGame.reset();

    profileView_ = &group().add<profile::Profile>(target.role);
    profileView_->profileEvent.listen(lifetime(), [this](profile::Profile::Event event) {
        using enum profile::Profile::Event;
        switch (event) {
        case Close: return onCloseProfile();
        case Follow: return ask(TYPE.FOLLOW);
        case Unfollow: return ask(TYPE.UNFOLLOW);
        case ViewGame: return viewGame();
        case ViewHistory: return viewHistory();
        case Conversation: return openConversation();
        }
    });
}

void ProfileScene::enterScene()
{
    // Listening starts before the request goes out, so that its answer cannot be missed.
    listenToServer();
    ask(TYPE.GET_USER_QUICK_PROFILE);
}

void ProfileScene::ask(protocol::Type type)
{
    setWaiting(true);
    // The callback covers only the end of the request and turns the indicator off. The answer's
    // content arrives separately, in serverCallback.
    global().network->httpRequest({GROUP.FRIEND, type, protocol::UserRequest{username_}},
                                  {lifetime(), [this] { setWaiting(false); }});
}

void ProfileScene::setWaiting(bool isWaiting)
{
    // The engine is told only of real changes. When a request ends and exitScene then calls
    // setWaiting(false) again, the second call finds false already stored and does nothing.
    if (std::exchange(isWaiting_, isWaiting) != isWaiting)
        engine::runtime().alerts().setActivityIndicator(isWaiting);
}

void ProfileScene::serverCallback(const ServerMessage& message)
{
    // An accepted conversation opens its chat by itself; a refused one is told here.
    if (message.is(GROUP.CONVERSATION, TYPE.CREATE_CONVERSATION) && message.failed()) {
        if (message.errorType() == ERROR.VALIDATION_FAILED)  // A conversation with oneself, for one.
            return global().showAlert(MUI.VALIDATION_FAILED_LABEL);
        return onFailure(message.errorType());
    }
    // Has to come after the conversation check, because that answer belongs to another group and
    // would be dropped here.
    if (message.group != GROUP.FRIEND)
        return;
    if (message.failed())
        return onFailure(message.errorType());
    // A message may be neither failed nor succeeded; such a one is ignored.
    if (!message.succeeded())
        return;

    // Requests are answered in order, so a follow that is answered before the profile was an earlier profile's.
    if (message.type == TYPE.GET_USER_QUICK_PROFILE)
        onData(message.dataAs<protocol::QuickProfileAnswer>());
    else if (data_ && (message.type == TYPE.FOLLOW || message.type == TYPE.UNFOLLOW))
        profileView_->setFollowed(message.type == TYPE.FOLLOW);
}

void ProfileScene::onData(const protocol::QuickProfileAnswer& answer)
{
    if (!answer.profile)
        return;
    // An answer that carries no username cannot be checked and is accepted. If this overlay shows
    // "b" and an answer for "a" comes in late, it is discarded.
    if (const auto& name = answer.profile->username; !name.empty() && name != username_)
        return;  // An earlier profile asked for it.
    data_ = answer.profile;
    profileView_->renderProfile(*data_);
}

void ProfileScene::onFailure(protocol::Error error)
{
    // The alert comes first, so the user learns the reason before an invalid token leads to the
    // login screen.
    global().showAlert(failureText(error));
    if (error == ERROR.INVALID_USER_TOKEN)
        gotoLogin();
}

void ProfileScene::onCloseProfile()
{
    // Hides the profile before the follow screen is requested, as that one is an overlay too; in
    // the other order the hiding could hit the new overlay.
    hideProfile();
    gotoFollowing();
}

void ProfileScene::viewGame()
{
    // A stored table id means that the player is at a table already, so no other one is joined
    // from here. Before the profile has arrived the tap does nothing, and an empty table id in the
    // profile is dropped by gotoGameScene.
    if (!global().cookies.chineseChess.tableId.empty())
        refuse(MUI.PROFILE__ERROR_SAME_TABLE);
    else if (data_)
        gotoGameScene(data_->tableId, data_->roomType);
}

void ProfileScene::viewHistory()
{
    if (!mayViewHistory_)
        return refuse(MUI.PROFILE__ERROR_UPGRADE_VIP_PLUS);
    // Despite its name this cookie holds the username, not a flag. Both cookies are set before the
    // transition, so that they are in place when the history screen opens.
    global().cookies.isProfileGoToHistoryGame = username_;
    global().cookies.isCategoryGoToHistoryGame = true;
    gotoHistory(username_);
}

/// The network object opens the chat when the answer comes.
void ProfileScene::openConversation() const
{
    global().network->tcpSend({GROUP.CONVERSATION, TYPE.CREATE_CONVERSATION, protocol::UserRequest{username_}});
}

}  // namespace scenes
