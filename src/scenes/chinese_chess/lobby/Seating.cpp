/*
 * Sends the requests to join or create a table and turns the server's answers into a single seat.
 * Requests of both kinds pass mayAsk first, and successful answers end in seat, which writes the
 * role and emits the signal. The table cookie is filled before that: on sending a join, or from
 * the answer to a creation.
 */
#include "scenes/chinese_chess/lobby/Seating.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/Network.h"
#include "protocol/chess/Table.h"
#include "scenes/Refusals.h"
#include "scenes/TableJoin.h"
#include "scenes/chinese_chess/InvitationText.h"
#include "scenes/chinese_chess/lobby/TableBrowser.h"
#include "scenes/lobby/InvitationPrompt.h"

namespace scenes::chess {

using namespace Constants;
using namespace protocol::chess;
using protocol::ServerMessage;

void Seating::joinChineseChessGameWithId(const JoinTable& table)
{
    join(showsNewTables() ? TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST : TYPE.USER_JOINS_CHINESE_CHESS_TABLE, table);
}

void Seating::join(protocol::Type type, const JoinTable& table)
{
    if (!mayAsk())
        return;
    // Written on sending, because the join answer is read only for the role. A refusal doesn't
    // clear them here.
    global().cookies.chineseChess.tableId = table.tableId;
    global().cookies.chineseChess.password = table.password;
    global().network->tcpSend({GROUP.CHINESE_CHESS, type, table});
}

void Seating::createChineseChessGame(CreateTable terms)
{
    if (!mayAsk())
        return;
    terms.roomType = global().roomType.value_or(0);
    global().network->tcpSend({GROUP.CHINESE_CHESS, TYPE.CREATE_CHINESE_CHESS_TABLE, terms});
}

void Seating::joinTableCallback(const ServerMessage& answer)
{
    takesInvitations_ = false;
    if (answer.failed()) {
        guard_.clear();
        reportJoinFailure(answer);
    }
    if (!answer.succeeded())
        return;

    const Role role = answer.dataAs<JoinAnswer>().role;
    // From the list of waiting tables only the guest's chair will do; any other role is reported
    // as a failed join and the user isn't seated.
    if (showsNewTables() && role != GUEST_ROLE) {
        global().messageBarView->show(MUI.CANNOT_JOIN_TABLE);
        chairTaken.emit();
    } else if (chessRoomFor(role)) {
        seat(role);
    }
}

void Seating::joinTableAsGuestCallback(const ServerMessage& answer)
{
    takesInvitations_ = false;
    if (answer.succeeded())
        seat(GUEST_ROLE);
    else if (answer.failed())
        reportJoinFailure(answer);
}

void Seating::reportJoinFailure(const ServerMessage& answer)
{
    // Listeners hear of the failure before its text is worked out. A wrong password has its own
    // text; for the rest, the kind of request picks the fallback.
    joinFailed.emit();
    const bool asGuest = answer.type == TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST;
    reportRefusal(answer, [asGuest](const protocol::Failure& failure) {
        if (failure.type == ERROR.UNAUTHORIZED_ACCESS_TO_PRIVATE_TABLE)
            return MUI.WRONG_PASSWORD_LABEL;
        return joinFailureText(failure, asGuest ? MUI.CANNOT_JOIN_TABLE : MUI.CANNOT_JOIN_GAME_LABEL);
    });
}

void Seating::createTableCallback(const ServerMessage& answer)
{
    if (answer.succeeded()) {
        // A new table's id is known only from the answer, and must be in the cookie before the
        // listeners of seated run.
        global().cookies.chineseChess.tableId = answer.dataAs<TableRequest>().tableId;
        seat(HOST_ROLE);
    } else if (answer.failed()) {
        reportRefusal(createRefusalText(answer));
    }
}

void Seating::isInvitedCallback(const ServerMessage& push)
{
    if (!push.isPush() || !push.hasData() || !takesInvitations_)
        return;
    const auto invitation = push.dataAs<Invitation>();
    // The table is copied into the closure, as the invitation itself is gone by the time the user
    // accepts.
    const auto accept = [this, table = JoinTable{invitation.tableId, invitation.password}] {
        takesInvitations_ = true;
        join(TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST, table);
    };
    promptInvitation(invitationText(invitation), {lifetime_, accept});
}

void Seating::seat(Role role)
{
    // Only the first call counts: if two requests both succeed, the later role changes neither the
    // cookie nor the seat.
    if (std::exchange(isSeated_, true))
        return;
    takesInvitations_ = false;
    global().cookies.chineseChess.role = role;
    seated.emit(role);
}

}  // namespace scenes::chess
