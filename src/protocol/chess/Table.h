#pragma once

#include "protocol/chess/Pawn.h"
#include "protocol/chess/Player.h"
#include "protocol/chess/SideBets.h"

namespace protocol::chess {

/// The data of the many requests that only name a table, and of the answer to CREATE_CHINESE_CHESS_TABLE.
struct TableRequest {
    Id tableId;

    void fields(auto& field) { field("tableId", tableId); }
};

/// Reads which table a message is about: table details call it `id`, and everything else `tableId`.
struct TableName {
    Id tableId;
    Id id;

    void fields(auto& field)
    {
        field("tableId", tableId);
        field("id", id);
    }

    /// Empty when the message names no table.
    const Id& table() const { return tableId.empty() ? id : tableId; }
};

/// The time for one move at a table whose details give none.
constexpr std::chrono::seconds defaultTimeForOneStep{180};

/// A whole table: the data of a GET_DETAILS_OF_CHINESE_CHESS_TABLE answer, and of the pushes by which a player joins
/// or leaves a tournament table.
struct TableDetails {
    Id id;
    int version = 0;  ///< Each move raises it by one.
    int number = 0;
    GameStatus status{};
    std::optional<Money> bet;
    Money winningMoney = 0;
    std::chrono::seconds time{};  ///< Each player's, for a whole game.
    std::optional<std::string> password;
    bool isMystery = false;

    std::optional<Player> host;
    std::optional<Player> guest;
    std::optional<std::vector<Player>> viewers;

    int setNumber = 1;  ///< Games in the match.
    int currentSet = 1;
    int hostWinCount = 0;
    int guestWinCount = 0;

    std::vector<Pawn> pawns;
    std::vector<Pawn> deletedPawns;
    bool isHostTurn = false;
    bool isPausing = false;
    std::chrono::seconds remainingTimeForStep = defaultTimeForOneStep;
    std::chrono::seconds timeForOneStep = defaultTimeForOneStep;
    bool noLimitTimeStep = false;  ///< Only the total clocks count.

    std::vector<ViewerBet> nextGameBetList;
    std::vector<ViewerBet> currentBetList;

    // At tournament tables only. A time is negative once the table no longer waits for it.
    Id tournamentMatchId;
    std::optional<std::chrono::seconds> waitingTimeForStartRound;
    std::optional<std::chrono::seconds> remainingTimeForKickOf;
    std::optional<bool> isHostOnline;
    std::optional<bool> isGuestOnline;

    void fields(auto& field)
    {
        field("id", id);
        field("version", version);
        field("number", number);
        field("status", status);
        field("bet", bet);
        field("winningMoney", winningMoney);
        field("time", time);
        field("password", password);
        field("isMystery", isMystery);
        field("host", host);
        field("guest", guest);
        field("viewers", viewers);
        field("setNumber", setNumber);
        field("currentSet", currentSet);
        field("hostWinCount", hostWinCount);
        field("guestWinCount", guestWinCount);
        field("pawns", pawns);
        field("deletedPawns", deletedPawns);
        field("isHostTurn", isHostTurn);
        field("isPausing", isPausing);
        field("remainingTimeForStep", remainingTimeForStep);
        field("timeForOneStep", timeForOneStep);
        field("noLimitTimeStep", noLimitTimeStep);
        field("nextGameBetList", nextGameBetList);
        field("currentBetList", currentBetList);
        field("tournamentMatchId", tournamentMatchId);
        field("waitingTimeForStartRound", waitingTimeForStartRound);
        field("remainingTimeForKickOf", remainingTimeForKickOf);
        field("isHostOnline", isHostOnline);
        field("isGuestOnline", isGuestOnline);
    }

    bool isTournament() const { return !tournamentMatchId.empty(); }
};

}  // namespace protocol::chess
