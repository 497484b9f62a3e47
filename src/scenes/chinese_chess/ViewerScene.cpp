/*
 * Follows a table for a user who only watches. Pushes about the players end in a refresh of the
 * room, a message or the way out, and the viewer never starts a game himself. He can leave his
 * place for another table by accepting an invitation, whose join request and answer both go
 * through the room's exits.
 */
#include "scenes/chinese_chess/ViewerScene.h"

#include "core/Alert.h"
#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/util/Sound.h"
#include "protocol/chess/Invitations.h"
#include "scenes/chinese_chess/InvitationText.h"
#include "scenes/chinese_chess/room/Room.h"
#include "scenes/lobby/InvitationPrompt.h"

namespace scenes::chess {

using namespace protocol::chess;

void ViewerScene::createScene()
{
    GameScene::createScene();
    TableLink& link = room().link;
    // Unlike the host, the viewer does not start the turns here; he asks for the table's state
    // again.
    link.onPush(TYPE.HOST_START_CHINESE_CHESS_TABLE, [&link](const auto&) { link.refresh(); });
    link.onPushOf<StakeChange>(TYPE.CHANGE_BETTING_AMOUNT, [this](const auto& change) { changeBetAmount(change.bet); });
    link.onPushOf<Departure>(TYPE.KILL_CHINESE_CHESS_TABLE, std::bind_front(&ViewerScene::killChineseChess, this));
    link.onPushOf<Departure>(TYPE.GUEST_QUITS_CHINESE_CHESS_TABLE,
                             std::bind_front(&ViewerScene::guestQuitsChineseChess, this));
    link.onPushOf<GuestKicked>(TYPE.KICKS_GUEST_OUT_OF_CHINESE_CHESS_TABLE,
                               std::bind_front(&ViewerScene::hostKicksGuestOutOfChineseChess, this));
    link.onPushOf<Invitation>(TYPE.INVITE_PLAYER_TO_CHINESE_CHESS_TABLE,
                              std::bind_front(&ViewerScene::isInvitedCallback, this));
    link.on(TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST,
            std::bind_front(&Exits::joinTableAsGuestCallback, &room().exits));
}

void ViewerScene::applyDetails(const TableDetails& details)
{
    // The base takes the details first, so that the match searched below is the new one.
    GameScene::applyDetails(details);
    room().display.showInfo();
    // Details that no longer list this user among the viewers mean he has lost his place, so he
    // leaves.
    if (!room().match.findViewer(global().user.username))
        room().exits.leaveGameScence();
}

void ViewerScene::killChineseChess(const Departure& host) const
{
    // The host's departure ends the table, so the exits are told of it and the turns stop, with no
    // refresh.
    room().exits.tellOfHostLeaving(departureText(host), VIEWER_ROLE);
    global().messageBarView->show(departureText(host));
    Util::playSound("finish.mp3");
    room().turns.stopGame();
}

void ViewerScene::guestQuitsChineseChess(const Departure& guest) const
{
    Util::playSound("left.mp3");
    global().messageBarView->show(departureText(guest));
    // A guest's departure leaves the table standing, so a refresh is enough to show the new state.
    room().link.refresh();
}

void ViewerScene::hostKicksGuestOutOfChineseChess(const GuestKicked& kicked) const
{
    TableLink& link = room().link;
    // The refresh waits for the alert's answer, so the table is not asked for again until the user
    // has dealt with the message.
    global().alert->show(kickText(kicked), {MUI.DISMISS_BUTTON_LABEL}, {link.stay(), [&link](int) { link.refresh(); }});
}

void ViewerScene::isInvitedCallback(const Invitation& invitation) const
{
    // Copies the table's id and password, because the user may accept after the invitation passed
    // in is gone.
    const auto accept = [this, table = JoinTable{invitation.tableId, invitation.password}] {
        room().exits.joinChineseChessGameWithIdAsGuest(table);
    };
    promptInvitation(invitationText(invitation), {room().link.stay(), accept});
}

}  // namespace scenes::chess
