#include "scenes/caro/room/Company.h"

#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/Network.h"
#include "core/util/Sound.h"
#include "protocol/Types.h"
#include "scenes/caro/room/Match.h"
#include "scenes/caro/room/RoomChat.h"
#include "scenes/caro/room/TableDisplay.h"
#include "scenes/caro/room/TableLink.h"
#include "scenes/caro/room/Turns.h"

namespace scenes::caro {
namespace {

using namespace Constants;
using protocol::Role;

/// Lets the host read who has left before the seat empties.
constexpr auto refreshDelayAfterGuestQuits = 2s;

}  // namespace

Company::Company(Match& match, TableLink& link, TableDisplay& display, Turns& turns, RoomChat& chat)
    : match_(match), link_(link), display_(display), turns_(turns), chat_(chat)
{
    display_.on<views::caro::Start>(link_.stay(), [this](const auto&) { link_.send(TYPE.HOST_START); });
    display_.on<views::caro::Ready>(link_.stay(), [this](const auto&) { link_.send(TYPE.GUEST_READY); });
    display_.on<views::caro::KickOut>(link_.stay(), [this](const auto&) { link_.send(TYPE.KICK_GUEST); });
    display_.on<views::caro::Follow>(link_.stay(),
                                     [this](const auto& follow) { befriend(TYPE.FOLLOW, follow.username); });
    display_.on<views::caro::Unfollow>(link_.stay(),
                                       [this](const auto& unfollow) { befriend(TYPE.UNFOLLOW, unfollow.username); });

    const auto refresh = [this](const auto&) { link_.refresh(); };
    for (const auto type : {TYPE.GUEST_READY, TYPE.HOST_START, TYPE.KICK_GUEST}) {
        link_.onPush(type, refresh);
        link_.onSuccess(type, refresh);
    }
    link_.onPush(TYPE.GUEST_JOIN, [this](const auto& push) {
        announce(push, MUI.HAS_JOINED_LABEL, "join.mp3");
        link_.refresh();
    });
    link_.onPush(TYPE.VIEWER_JOIN, [this](const auto& push) {
        announce(push, MUI.HAS_JOINED_LABEL, "join.mp3");
        link_.refresh();
    });
    link_.onPush(TYPE.VIEWER_LEAVE, [this](const auto& push) {
        announce(push, MUI.LEFT_LABEL, "left.mp3");
        link_.refresh();
    });
    link_.onPush(TYPE.GUEST_LEAVE, [this](const auto& push) { guestQuitsGomoku(push); });
}

/// The user hears of his own arrival from the table itself.
void Company::announce(const protocol::ServerMessage& push, const std::string& what, const char* sound) const
{
    const auto username = push.data["username"].asString().value_or("");
    if (username.empty() || username == global().user.username)
        return;
    Util::playSound(sound);
    global().messageBarView->show(username + " " + what);
    chat_.logArrival(username, what);
}

void Company::guestQuitsGomoku(const protocol::ServerMessage& push) const
{
    if (match_.role == Role::Guest)
        return link_.refresh();
    announce(push, MUI.LEFT_LABEL, "left.mp3");
    if (match_.role == Role::Host) {
        turns_.cancelMove();
        link_.refreshAfter(refreshDelayAfterGuestQuits);
    } else {
        link_.refresh();
    }
}

/// As the public profile asks it.
void Company::befriend(protocol::Type type, const std::string& username) const
{
    global().network->httpRequest({GROUP.FRIEND, type, protocol::UserRequest{username}});
}

}  // namespace scenes::caro
