#include "scenes/caro/room/Company.h"

#include "base/Utf8.h"
#include "core/Alert.h"
#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/Network.h"
#include "core/util/Sound.h"
#include "protocol/Types.h"
#include "scenes/caro/room/Match.h"
#include "scenes/caro/room/Reminders.h"
#include "scenes/caro/room/RoomChat.h"
#include "scenes/caro/room/TableDisplay.h"
#include "scenes/caro/room/TableLink.h"
#include "scenes/caro/room/Turns.h"

#include <algorithm>
#include <cstdint>

namespace scenes::caro {
namespace {

using namespace Constants;
using protocol::Role;

/// Lets the host read who has left before the seat empties.
constexpr auto refreshDelayAfterGuestQuits = 2s;

/// Arrivals and departures change the list; details that named none begin it empty.
std::vector<protocol::caro::Player>& listOf(MatchDetails& details)
{
    return details.viewers ? *details.viewers : details.viewers.emplace();
}

}  // namespace

Company::Company(Match& match, TableLink& link, TableDisplay& display, Turns& turns, Reminders& reminders,
                 RoomChat& chat)
    : match_(match), link_(link), display_(display), turns_(turns), reminders_(reminders), chat_(chat)
{
    display_.on<views::caro::Start>(link_.stay(), [this](const auto&) { link_.send(TYPE.HOST_START); });
    display_.on<views::caro::Ready>(link_.stay(), [this](const auto&) { link_.send(TYPE.GUEST_READY); });
    display_.on<views::caro::KickOut>(link_.stay(), [this](const auto&) { link_.send(TYPE.KICK_GUEST); });
    display_.on<views::caro::Follow>(link_.stay(),
                                     [this](const auto& follow) { befriend(TYPE.FOLLOW, follow.username); });
    display_.on<views::caro::Unfollow>(link_.stay(),
                                       [this](const auto& unfollow) { befriend(TYPE.UNFOLLOW, unfollow.username); });

    // The guest hears of his readiness, and the host of his start, from the answer; the others from the table.
    const bool isGuest = match_.role == Role::Guest;
    const auto ready = [this](const auto& message) { guestReadyInGomoku(message); };
    isGuest ? link_.onSuccess(TYPE.GUEST_READY, ready) : link_.onPush(TYPE.GUEST_READY, ready);
    const auto start = [this](const auto& message) { hostStartGomoku(message); };
    match_.role == Role::Host ? link_.onSuccess(TYPE.HOST_START, start) : link_.onPush(TYPE.HOST_START, start);
    const auto kick = [this](const auto& message) { hostKicksGuestOutOfGomoku(message); };
    match_.role == Role::Host ? link_.onSuccess(TYPE.KICK_GUEST, kick) : link_.onPush(TYPE.KICK_GUEST, kick);
    if (!isGuest)
        link_.onPush(TYPE.GUEST_JOIN, [this](const auto& push) { guestJoinsGomoku(push); });
    link_.onPush(TYPE.VIEWER_JOIN, [this](const auto& push) { viewerJoinsGomoku(push); });
    link_.onPush(TYPE.VIEWER_LEAVE, [this](const auto& push) { viewerQuitsGomoku(push); });
    link_.onPush(TYPE.GUEST_LEAVE, [this](const auto& push) { guestQuitsGomoku(push); });
}

bool Company::isKnown()
{
    if (!match_.hasDetails && !isCatchingUp_)
        link_.refresh();
    isCatchingUp_ = !match_.hasDetails;
    return match_.hasDetails;
}

/// The user hears of his own arrival from the table itself.
void Company::announce(const protocol::ServerMessage& push, const std::string& what, const char* sound) const
{
    const auto username = push.data["username"].asString().value_or("");
    if (username.empty() || username == global().user.username)
        return;
    Util::playSound(sound);
    global().messageBarView->show(base::utf8::isolated(username) + " " + what);
    chat_.logArrival(username, what);
}

bool Company::isNews(const protocol::ServerMessage& message)
{
    const auto version = message.data["version"].asInteger();
    if (!version)
        return true;
    if (*version <= std::max<std::int64_t>(match_.details.version, toldVersion_))
        return false;
    toldVersion_ = *version;
    return true;
}

bool Company::follows(const protocol::ServerMessage& message) const
{
    const auto version = message.data["version"].asInteger();
    return !version || *version == std::int64_t{match_.details.version} + 1;
}

bool Company::isNext(const protocol::ServerMessage& message)
{
    if (follows(message))
        return true;
    if (message.data["version"].asInteger() > std::int64_t{match_.details.version} + 1)
        link_.refresh();
    return false;
}

void Company::takeVersion(const protocol::ServerMessage& message)
{
    if (const auto version = message.data["version"].asInteger())
        match_.details.version = static_cast<int>(*version);
}

void Company::guestReadyInGomoku(const protocol::ServerMessage& message)
{
    if (!isKnown() || !isNext(message))
        return;
    const auto before = match_.details.status;
    match_.details.status = GAME_STATUS.READY;
    takeVersion(message);
    display_.fillView();
    reminders_.remindOnChange(before);
}

/// A game begins on the board of the last details; one that still holds the last game's stones is asked for anew.
/// Until the answer comes the room keeps the version of that board, so that no stone of the new game lands on it.
void Company::hostStartGomoku(const protocol::ServerMessage& message)
{
    if (!isKnown() || !isNext(message))
        return;
    auto* board = display_.board();
    if (!match_.isSeated() || !board || match_.isOver || board->game().stoneCount() > 0)
        return link_.refresh();
    takeVersion(message);
    const auto before = match_.details.status;
    auto& details = match_.details;
    details.status = GAME_STATUS.PLAYING;
    // Each player begins with the whole game time.
    details.host.remainingTime = details.time;
    if (details.guest)
        details.guest->remainingTime = details.time;
    match_.neverRestart = false;
    display_.fillView();
    board->start();
    turns_.startGame();
    reminders_.remindOnChange(before);
}

void Company::guestJoinsGomoku(const protocol::ServerMessage& push)
{
    if (!push.hasData() || !isKnown())
        return;
    if (isNews(push))
        announce(push, MUI.HAS_JOINED_LABEL, "join.mp3");
    if (!isNext(push))
        return;
    auto guest = push.dataAs<protocol::caro::Seated>();
    guest.remainingTime = match_.details.host.remainingTime;
    match_.details.guest = std::move(guest);
    match_.details.status = GAME_STATUS.WAITING;
    takeVersion(push);
    display_.fillView();
}

/// A name already listed is announced again but not counted twice.
void Company::viewerJoinsGomoku(const protocol::ServerMessage& push)
{
    if (!push.hasData())
        return;
    announce(push, MUI.HAS_JOINED_LABEL, "join.mp3");
    auto viewer = push.dataAs<protocol::caro::Player>();
    if (!match_.hasDetails)
        return;
    auto& viewers = listOf(match_.details);
    if (std::ranges::find(viewers, viewer.username, &protocol::caro::Player::username) != viewers.end())
        return;
    viewers.push_back({.username = viewer.username, .money = viewer.money, .level = viewer.level});
    if (auto* view = display_.view())
        view->updateViewers(viewers.size());
}

void Company::viewerQuitsGomoku(const protocol::ServerMessage& push)
{
    if (!push.hasData() || !isKnown())
        return;
    if (isNews(push))
        announce(push, MUI.LEFT_LABEL, "left.mp3");
    if (!isNext(push))
        return;
    auto& viewers = listOf(match_.details);
    const auto username = push.data["username"].asString().value_or("");
    const auto last = std::ranges::find(viewers.rbegin(), viewers.rend(), username, &protocol::caro::Player::username);
    if (last != viewers.rend())
        viewers.erase(std::next(last).base());
    takeVersion(push);
    if (auto* view = display_.view())
        view->updateViewers(viewers.size());
}

/// The host's kick empties the seat; a viewer reads who was sent away first. The guest's way out is one of the exits.
void Company::hostKicksGuestOutOfGomoku(const protocol::ServerMessage& message)
{
    if (match_.role == Role::Guest || !isNext(message))
        return;
    takeVersion(message);
    if (match_.role == Role::Host)
        return link_.getDetailsOfTable(true, false);
    const auto& guest = match_.details.guest;
    if (!message.hasData() || !guest)
        return;
    global().alert->show(base::utf8::isolated(guest->username) + " " + MUI.IS_KICKED_LABEL, {MUI.DISMISS_BUTTON_LABEL},
                         base::Callback<int>(link_.stay(), [this](int) { link_.getDetailsOfTable(true, false); }));
}

/// The host's refresh waits even when the copy skips a change, so that he reads who has left.
void Company::guestQuitsGomoku(const protocol::ServerMessage& push)
{
    if (match_.role == Role::Guest)
        return link_.refresh();
    if (isNews(push))
        announce(push, MUI.LEFT_LABEL, "left.mp3");
    if (match_.hasDetails && follows(push))
        takeVersion(push);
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
