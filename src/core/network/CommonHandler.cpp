/*
 * Takes the messages of the COMMON group and hands each, by its type, to one small handler.
 * Questions from the server are answered over the socket, texts and broadcasts become alerts or
 * banners, and finished sharing pictures are passed on to Facebook. The handlers keep no state of
 * their own: what they learn goes into the globals or out as a notice.
 */
#include "core/Alert.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/Notice.h"
#include "core/NotificationBar.h"
#include "core/Sharing.h"
#include "core/network/Handlers.h"
#include "generated/BuildSettings.h"
#include "protocol/Broadcasts.h"
#include "protocol/Sharing.h"
#include "protocol/SignIn.h"

namespace core {
namespace {

using namespace Constants;
using protocol::ServerMessage;

// A broadcast that arrives while this many banners are counted is dropped, not put off. Admin
// messages go to an alert and are not held to the limit.
constexpr int maxBanners = 3;

/// The envelope says all that the server wants to know: that we are here, and our token.
void answerQuestion(const ServerMessage& message)
{
    if (message.isQuestion())
        global().network->tcpSend({message.group, message.type});
}

void onHandshake(const ServerMessage& message)
{
    // Until the server reports success, this may be its question for the token, which is answered
    // here. A message that is no question gets no reply.
    if (!message.succeeded())
        return answerQuestion(message);
    // Data is optional in a success: without it the version known so far stays, and the notice
    // fires all the same.
    if (message.hasData())
        global().cookies.latestVersion = message.dataAs<protocol::HandshakeAnswer>().latestClientVersion;
    global().notice->fire(NetworkNotice::CONNECTED_TO_SERVER);
}

void onFreeText(const ServerMessage& message)
{
    if (message.isPush() && message.hasData())
        global().alert->showInTurn(message.dataAs<protocol::FreeText>().message, {MUI.DISMISS_BUTTON_LABEL});
}

void onBroadcast(const ServerMessage& message)
{
    const auto [type, data] = base::fromJson<protocol::BroadcastNotice>(message.message).broadcastMessage;
    // Both parts are optional and both are dereferenced below, so a broadcast that lacks either is
    // ignored.
    if (!type || !data)
        return;

    if (type == GAME_DATA.BROADCAST_DATA_TYPE.ADMIN_MESSAGE) {
        // An admin message without text ends here and does not become a banner instead.
        if (data->message)
            global().alert->showInTurn(*data->message, {MUI.OK_BUTTON_LABEL});
    } else if (global().notificationBar->countCurrentNotifications() < maxBanners) {
        global().notificationBar->addNotification(*type, *data);
    }
}

/// One site draws the achievements of both editions.
std::string achievementSite()
{
    return IS_VELMARIND ? GAME_URL : std::string("http://") + build::ACHIEVEMENT_HOST;
}

void onGameShared(const ServerMessage& message)
{
    // An answer without a picture shares nothing.
    if (const auto picture = message.dataAs<std::optional<protocol::SharedPicture>>()) {
        shareOnFacebook({.link = GAME_URL + "/#previous-games/" + picture->gameId.text(),
                         .title = MUI.SHARE_SCREEN_TITLE,
                         .description = MUI.SHARE_SCREEN_DESC,
                         .picture = GAME_URL + "/" + picture->imagePath});
    }
}

void onAchievementShared(const ServerMessage& message)
{
    const auto picture = message.dataAs<protocol::SharedPicture>();
    const auto address = achievementSite() + "/" + picture.imagePath;
    // The link leads to the game for both kinds of achievement, while the picture may come from
    // another host; only the texts differ.
    const auto share = [&](const std::string& title, const std::string& description) {
        shareOnFacebook({.link = GAME_URL, .title = title, .description = description, .picture = address});
    };

    // An achievement of another type shares nothing.
    if (picture.achievementType == GAME_DATA.ACHIEVEMENT_TYPE.GET_NEW_LEVEL)
        share(MUI.ACHIVEMENT_SHARING_LEVEL_UP_TITLE, MUI.ACHIVEMENT_SHARING_LEVEL_UP_DESC);
    else if (picture.achievementType == GAME_DATA.ACHIEVEMENT_TYPE.GET_TOURNAMENT_PRIZE)
        share(MUI.ACHIVEMENT_SHARING_TOURNAMENT_TITLE, MUI.ACHIVEMENT_SHARING_TOURNAMENT_DESC);
}

}  // namespace

void commonCallback(const ServerMessage& message)
{
    if (message.group != GROUP.COMMON)
        return;
    route(message, {
                       {TYPE.NOOP, answerQuestion},
                       {TYPE.REQUEST_TOKEN, onHandshake},
                       {TYPE.SERVER_BROADCAST_FREE_TEXT, onFreeText},
                       {TYPE.BROADCAST_ALL_USERS, onBroadcast},
                       {TYPE.SHARE_END_GAME, onGameShared},
                       {TYPE.GENERATE_ACHIEVEMENT_SHARING, onAchievementShared},
                   });
}

}  // namespace core
