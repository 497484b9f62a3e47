/*
 * Takes the user from a room to the screen before it, to another role at the same table, or to
 * another table. Display actions and the plain join answer arrive through handlers set in the
 * constructor, while joinTableAsGuestCallback has to be called by whoever receives that answer.
 * Leaving and changing rooms both need the link's stay to be alive and do nothing once it has
 * ended. On a join the cookie is written before the room opens, because the next room is opened
 * for the table in the cookie.
 */
#include "scenes/chinese_chess/room/Exits.h"

#include "core/Alert.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "protocol/chess/Table.h"
#include "scenes/Navigation.h"
#include "scenes/Refusals.h"
#include "scenes/TableJoin.h"
#include "scenes/chinese_chess/room/TableDisplay.h"
#include "views/ChessRoom.h"

#include <utility>

namespace scenes::chess {
namespace {

using namespace Constants;
using namespace protocol::chess;
using views::chess::RoomAction;

constexpr auto leavingTime = 300ms;

/// Never a room: the table it would show is the one that was just left.
std::string screenToReturnTo()
{
    const std::string previous = global().cookies.previousScence.value_or("");
    return previous.empty() || views::isChineseChessRoom(previous) ? SCR_CHINESE_CHESS_LOBBY : previous;
}

/// Unlike the lobby, a room has no text of its own for a ban.
void reportJoinFailure(const ServerMessage& answer, const std::string& generalText)
{
    reportRefusal(answer, [&generalText](const protocol::Failure& failure) {
        return failure.type == ERROR.PLAYERS_BANNED_YOU ? generalText : joinFailureText(failure, generalText);
    });
}

/// The server has the last word on which table the user is at now.
void commitTable(const ServerMessage& answer, const std::optional<JoinTable>& asked = {})
{
    // An answer that names no table, or the one asked for, stores the asked id with its password.
    // With table 7 asked for, an answer naming 9 stores 9 without a password, unless the cookie
    // holds 9 already, in which case it is left as it is.
    auto& cookie = global().cookies.chineseChess;
    const auto named = answer.dataAs<TableRequest>().tableId;
    if (asked && (named.empty() || named == asked->tableId))
        cookie = {.tableId = asked->tableId, .password = asked->password};
    else if (!named.empty() && named != cookie.tableId)
        cookie = {.tableId = named};
}

}  // namespace

Exits::Exits(TableLink& link, TableDisplay& display) : link_(link), display_(display)
{
    link.on(TYPE.USER_JOINS_CHINESE_CHESS_TABLE, std::bind_front(&Exits::joinTableCallback, this));
    display.on(RoomAction::GotoLobby, [this] { leaveGameScence(); });
    display.on(RoomAction::SwitchRoleToHost, [this] { gotoChessBoard(HOST_ROLE); });
    display.on(RoomAction::SwitchRoleToViewer, [this] { gotoChessBoard(VIEWER_ROLE); });
}

void Exits::leaveGameScence()
{
    if (!link_.stay().alive())
        return;
    link_.notifyServer();
    display_.releaseChessBoardResouces();
    // The fade is tied to lifetime_ and not to the stay, so it does not depend on the visit still
    // being open after the server has been told.
    engine::after(leavingTime, lifetime_, [] { fadeTo(screenToReturnTo()); });
}

void Exits::leaveAfterAlert(const std::string& text, const std::string& button)
{
    global().alert->showInTurn(text, {button}, {link_.stay(), [this](int) { leaveGameScence(); }});
}

void Exits::tellOfHostLeaving(const std::string& text, Role nextRole)
{
    if (global().cookies.isActiveSwitchRole != true)
        return leaveAfterAlert(text, MUI.DISMISS_BUTTON_LABEL);
    global().alert->showInTurn(text, {MUI.DISMISS_BUTTON_LABEL},
                               {link_.stay(), [this, nextRole](int) { gotoChessBoard(nextRole); }});
}

void Exits::gotoChessBoard(Role role) const
{
    const auto room = chessRoomFor(role);
    if (!room || !link_.stay().alive())
        return;
    // The role is set after commitTable has run, since its assignment replaces the whole cookie
    // and would wipe a role written earlier.
    global().cookies.chineseChess.role = role;
    fadeTo(*room);
}

void Exits::joinChineseChessGameWithIdAsGuest(JoinTable table)
{
    // The request goes out first, since the move on the next line leaves the argument without its
    // contents.
    link_.send(TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST, table);
    invitedTo_ = std::move(table);
}

void Exits::joinTableCallback(const ServerMessage& answer)
{
    const Role role = answer.dataAs<JoinAnswer>().role;
    if (answer.failed()) {
        reportJoinFailure(answer, MUI.CANNOT_JOIN_GAME_LABEL);
    } else if (answer.succeeded() && chessRoomFor(role)) {
        commitTable(answer);
        gotoChessBoard(role);
    }
}

void Exits::joinTableAsGuestCallback(const ServerMessage& answer)
{
    if (answer.failed()) {
        invitedTo_.reset();
        reportJoinFailure(answer, MUI.CANNOT_JOIN_TABLE);
    } else if (answer.succeeded()) {
        commitTable(answer, invitedTo_);
        gotoChessBoard(GUEST_ROLE);
    }
}

}  // namespace scenes::chess
