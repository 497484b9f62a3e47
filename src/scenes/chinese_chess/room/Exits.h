#pragma once

#include "protocol/Role.h"
#include "protocol/chess/Lobby.h"
#include "scenes/chinese_chess/room/TableLink.h"

namespace scenes::chess {

class TableDisplay;

/// The ways out of a room: away from the table, into another role at it, or to another table.
class Exits {
public:
    Exits(TableLink& link, TableDisplay& display);

    /// Tells the server, clears the table, and soon opens the screen to return to, or else the lobby.
    /// Only the first call of a visit counts.
    void leaveGameScence();

    /// Shows an alert whose one button leaves. It waits for an alert that is open, since a room that has not been shown
    /// a table has no other way out.
    void leaveAfterAlert(const std::string& text, const std::string& button);

    /// Says that the host has gone. Dismissing that opens the room of `nextRole`, or leaves if roles cannot change;
    /// it waits for an alert that is open, as `leaveAfterAlert` does.
    void tellOfHostLeaving(const std::string& text, protocol::Role nextRole);

    /// Opens the room of that role for the table of the cookie, without leaving the table.
    void gotoChessBoard(protocol::Role role) const;

    /// Asks for the guest's seat at any table. Until the server agrees, the user stays where they are.
    void joinChineseChessGameWithIdAsGuest(protocol::chess::JoinTable table);
    void joinTableAsGuestCallback(const ServerMessage& answer);

private:
    void joinTableCallback(const ServerMessage& answer);

    TableLink& link_;
    TableDisplay& display_;
    std::optional<protocol::chess::JoinTable> invitedTo_;
    base::Lifetime lifetime_;
};

}  // namespace scenes::chess
