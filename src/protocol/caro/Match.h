#pragma once

#include "protocol/caro/Lobby.h"

namespace protocol::caro {

/// A seated player as a table's details name him, with what is left on his total clock.
using Seated = Player;

/// The data of GET_DETAIL_OF_MATCH.
struct DetailsRequest {
    Id matchId;
    bool includeMoves = false;

    void fields(auto& field)
    {
        field("matchId", matchId);
        field("includeMoves", includeMoves);
    }
};

/// The data of the GET_DETAIL_OF_MATCH answer: the whole table as it is now.
struct MatchDetails {
    int version = 0;
    int number = 0;
    Money bet = 0;
    std::chrono::seconds time{};
    std::optional<std::string> password;
    Money winningBet = 0;
    Seated host;
    std::optional<Seated> guest;
    std::optional<std::vector<Player>> viewers;   ///< Absent tells nothing of them, unlike an empty list.
    std::optional<base::Json> hostMovesSnapshot;  ///< Pairs [x, y]; only when the moves were asked for.
    std::optional<base::Json> guestMovesSnapshot;
    std::chrono::seconds remainingTimeForStep{};
    std::chrono::seconds timeForOneStep{};
    GameStatus status{};
    int hostWinCount = 0;
    int guestWinCount = 0;
    bool isHostTurn = true;

    void fields(auto& field)
    {
        field("version", version);
        field("number", number);
        field("bet", bet);
        field("time", time);
        field("password", password);
        field("winningBet", winningBet);
        field("host", host);
        field("guest", guest);
        field("viewers", viewers);
        field("hostMovesSnapshot", hostMovesSnapshot);
        field("guestMovesSnapshot", guestMovesSnapshot);
        field("remainingTimeForStep", remainingTimeForStep);
        field("timeForOneStep", timeForOneStep);
        field("status", status);
        field("hostWinCount", hostWinCount);
        field("guestWinCount", guestWinCount);
        field("isHostTurn", isHostTurn);
    }
};

/// The data of MAKE_A_MOVE. The copy that the others receive says also whose turn it is next.
struct MoveRecord {
    int player = 0;   ///< The mover's role.
    int version = 0;  ///< The table's version after this move.
    int x = 0;        ///< Row - 1.
    int y = 0;        ///< Column - 1.
    Id matchId;
    std::optional<bool> isHostTurn;

    void fields(auto& field)
    {
        field("player", player);
        field("version", version);
        field("x", x);
        field("y", y);
        field("matchId", matchId);
        field("isHostTurn", isHostTurn);
    }
};

/// The data of FINISH_MATCH, VERIFY_INVALID_MOVE and VERIFY_DRAW_MATCH.
struct Finish {
    Id matchId;
    int version = 0;
    std::optional<int> reason;  ///< GAME_DATA.NORMAL or TIME_UP; not for a verification.

    void fields(auto& field)
    {
        field("matchId", matchId);
        field("version", version);
        field("reason", reason);
    }
};

struct Winner {
    std::string username;

    void fields(auto& field) { field("username", username); }
};

/// The data of the FINISH_MATCH broadcast.
struct Finished {
    Id matchId;
    Winner winner;
    int reason = 0;
    int version = 0;

    void fields(auto& field)
    {
        field("matchId", matchId);
        field("winner", winner);
        field("reason", reason);
        field("version", version);
    }
};

/// The data of a seat broadcast: the table's new version.
struct Versioned {
    Id matchId;
    int version = 0;

    void fields(auto& field)
    {
        field("matchId", matchId);
        field("version", version);
    }
};

/// The data of SYNC_PLAYING_TIME, which corrects the clocks every few seconds of a game.
struct PlayingTime {
    Id matchId;
    int version = 0;
    std::chrono::seconds hostRemainingTime{};
    std::chrono::seconds guestRemainingTime{};
    bool isHostTurn = true;
    std::chrono::seconds remainingTimeForStep{};

    void fields(auto& field)
    {
        field("matchId", matchId);
        field("version", version);
        field("hostRemainingTime", hostRemainingTime);
        field("guestRemainingTime", guestRemainingTime);
        field("isHostTurn", isHostTurn);
        field("remainingTimeForStep", remainingTimeForStep);
    }
};

/// The answer to GET_INVITATION_PLAYERS: whom the host may invite.
struct InvitationPlayers {
    std::optional<std::vector<Player>> players;

    void fields(auto& field) { field("players", players); }
};

}  // namespace protocol::caro
