/*
 * Turns the table owner's room into requests and reactions: it starts games, invites players and
 * follows the guest as he gets ready, quits or is kicked out. createScene registers the handlers
 * on the room's link and display; after that a tap sends a request, and its effect comes back
 * through a handler as an answer or a push. When the seats change, the handlers ask the link to
 * refresh instead of editing the match here.
 */
#include "scenes/chinese_chess/HostScene.h"

#include "base/Utf8.h"
#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/util/Sound.h"
#include "protocol/chess/Invitations.h"
#include "scenes/chinese_chess/room/Room.h"

namespace scenes::chess {
namespace {

using namespace protocol::chess;
using views::chess::RoomAction;

/// Lets the host read who has left before the seat empties.
constexpr auto refreshDelayAfterGuestQuits = 2s;

}  // namespace

void HostScene::createScene()
{
    // The base scene goes first, since the lines below register on the room's link and display.
    GameScene::createScene();
    TableLink& link = room().link;
    // The tap only sends the request. The game starts in hostStartChinseChess, once the server has
    // agreed.
    room().display.on(RoomAction::Start, [&link] { link.send(TYPE.HOST_START_CHINESE_CHESS_TABLE); });
    link.on(TYPE.HOST_START_CHINESE_CHESS_TABLE, std::bind_front(&HostScene::hostStartChinseChess, this));
    link.onPush(TYPE.GUEST_READY_IN_CHINESE_CHESS_TABLE,
                [this](const auto&) { room().turns.remindWhile(GAME_STATUS.READY); });
    link.onPushOf<Departure>(TYPE.GUEST_QUITS_CHINESE_CHESS_TABLE,
                             std::bind_front(&HostScene::guestQuitsChineseChess, this));
    link.onSuccess(TYPE.KICKS_GUEST_OUT_OF_CHINESE_CHESS_TABLE, [&link](const auto&) { link.refresh(); });
    link.onPush(TYPE.KILL_CHINESE_CHESS_TABLE, [this](const auto&) {
        room().exits.leaveAfterAlert(MUI.WARNING_REMOVE_TABLE_LABEL, MUI.OK_BUTTON_LABEL);
    });
    offerInvitations();
}

void HostScene::offerInvitations() const
{
    TableLink& link = room().link;
    TableDisplay& display = room().display;
    display.on(RoomAction::ShowInviteList, [this] { getAvailablePlayers(); });
    link.onSuccess(TYPE.GET_AVAILABLE_PLAYERS_IN_CHINESE_CHESS_TABLE,
                   std::bind_front(&HostScene::getAvailablePlayersCallback, this));
    display.on(RoomAction::InviteAll, [this] { inviteAllPlayers(); });
    // The event can hold several kinds of thing. Only an Invite is acted on here, and the rest
    // pass by.
    display.chineseChessEvent.listen(link.stay(), [this](const views::chess::RoomEvent& event) {
        if (const auto* invite = std::get_if<views::chess::Invite>(&event))
            invitePlayer(invite->user);
    });
}

void HostScene::getAvailablePlayers() const
{
    room().display.showInfo();
    room().link.send(TYPE.GET_AVAILABLE_PLAYERS_IN_CHINESE_CHESS_TABLE);
    // The list opens at once, before the answer is there, and getAvailablePlayersCallback fills it
    // later.
    room().display.view()->invitations().showInviteList();
}

void HostScene::getAvailablePlayersCallback(const ServerMessage& answer) const
{
    // The answer may come when there is no view, and may lack the players; in both cases nothing
    // is updated.
    auto* view = room().display.view();
    if (auto players = answer.dataAs<AvailablePlayers>().players; players && view)
        view->invitations().updateInviteList(std::move(*players));
}

void HostScene::invitePlayer(const std::string& username) const
{
    global().messageBarView->show(MUI.INVITATION_IS_SENDING_LABEL + " " + base::utf8::isolated(username));
    room().link.send(TYPE.INVITE_PLAYER_TO_CHINESE_CHESS_TABLE, TableUserRequest{room().link.id(), username});
}

void HostScene::inviteAllPlayers() const
{
    global().messageBarView->show(MUI.INVITATION_IS_SENDING_TO_ALL_USERS);
    room().link.send(TYPE.INVITE_ALL_PLAYERS_TO_CHINESE_CHESS_TABLE);
}

/// The later games of a match are started by the server, and reach the host as a push.
void HostScene::hostStartChinseChess(const ServerMessage& message) const
{
    // A success starts the turns. A push without success counts only while the match has another
    // set to play, and then brings a refresh; a refused request of the host's own changes nothing.
    if (message.succeeded())
        room().turns.startGame();
    else if (message.isPush() && room().match.hasNextSet())
        room().link.refresh();
}

void HostScene::guestQuitsChineseChess(const Departure& guest) const
{
    Util::playSound("left.mp3");
    global().messageBarView->show(departureText(guest));
    // Before the start only the seat is affected, so one delayed refresh is enough. In a running
    // game the refresh is immediate and the turns stop as well.
    if (!room().match.hasStarted())
        return room().link.refreshAfter(refreshDelayAfterGuestQuits);
    Util::playSound("finish.mp3");
    room().link.refresh();
    room().turns.stopGame();
}

}  // namespace scenes::chess
