#pragma once

#include "base/Signal.h"
#include "protocol/Message.h"
#include "protocol/chess/Lobby.h"
#include "scenes/lobby/JoinGuard.h"

namespace scenes::chess {

/// Gets the user from the lobby to a table: by joining one, by creating one, or by invitation. It writes the table
/// cookie and reports the server's refusals.
class Seating {
public:
    /// The server has given the user that place at the table of the cookie. It happens once, and ends all requests.
    base::Signal<protocol::Role> seated;

    base::Signal<> joinFailed;

    /// The user wanted the guest's chair, and somebody else was quicker.
    base::Signal<> chairTaken;

    /// As the guest from the list of waiting tables; from the others, in whatever place the server gives.
    void joinChineseChessGameWithId(const protocol::chess::JoinTable& table);
    void createChineseChessGame(protocol::chess::CreateTable terms);

    void joinTableCallback(const protocol::ServerMessage& answer);
    void joinTableAsGuestCallback(const protocol::ServerMessage& answer);
    void createTableCallback(const protocol::ServerMessage& answer);
    void isInvitedCallback(const protocol::ServerMessage& push);

private:
    [[nodiscard]] bool mayAsk() { return !isSeated_ && guard_.admit(); }
    void join(protocol::Type type, const protocol::chess::JoinTable& table);
    void reportJoinFailure(const protocol::ServerMessage& answer);
    void seat(protocol::Role role);

    JoinGuard guard_;
    bool takesInvitations_ = true;  ///< A user who has tried a table of their own choice gets no more.
    bool isSeated_ = false;
    base::Lifetime lifetime_;
};

}  // namespace scenes::chess
