#pragma once

#include "protocol/chess/Player.h"
#include "protocol/chess/SideBets.h"

namespace protocol::chess {

/// The data of the answer and the push of HOST_START_CHINESE_CHESS_TABLE.
struct GameStart {
    std::optional<Money> bet;
    std::vector<ViewerBet> nextGameBetList;
    std::vector<ViewerBet> currentBetList;

    void fields(auto& field)
    {
        field("bet", bet);
        field("nextGameBetList", nextGameBetList);
        field("currentBetList", currentBetList);
    }
};

/// The data of SYNC_PLAYING_TIME_IN_CHINESE_CHESS_TABLES.
struct TimeSync {
    int version = 0;
    std::optional<std::chrono::seconds> hostRemainingTime;
    std::optional<std::chrono::seconds> guestRemainingTime;
    std::string playerInTurn;
    std::chrono::seconds remainingTimeForStep{};

    void fields(auto& field)
    {
        field("version", version);
        field("hostRemainingTime", hostRemainingTime);
        field("guestRemainingTime", guestRemainingTime);
        field("playerInTurn", playerInTurn);
        field("remainingTimeForStep", remainingTimeForStep);
    }
};

/// Why a player loses his seat after a game.
struct KickReason {
    int type = 0;  ///< GAME_DATA.UNQUALIFIED_SET_GAME: he lacks the Ruby for the next one.
    std::string username;

    void fields(auto& field)
    {
        field("type", type);
        field("username", username);
    }
};

/// What follows a game.
struct SetOutcome {
    std::chrono::seconds breakTime{};  ///< Until the next game of the match; zero when none follows.
    std::optional<KickReason> kickReason;

    void fields(auto& field)
    {
        field("breakTime", breakTime);
        field("kickReason", kickReason);
    }
};

/// The data of FINISHES_CHINESE_CHESS_TABLE: the answer to the loser, and the push to everyone else.
struct GameFinish {
    std::optional<Player> winner;
    std::optional<Player> loser;
    int reason = 0;  ///< Of GAME_DATA.
    GameStatus state{};
    std::optional<Money> winningMoney;
    Money bonus = 0;  ///< The winner's award from the viewers' side bets.
    SetOutcome set;

    void fields(auto& field)
    {
        field("winner", winner);
        field("loser", loser);
        field("reason", reason);
        field("state", state);
        field("winningMoney", winningMoney);
        field("bonus", bonus);
        field("set", set);
    }
};

/// The data of the server's question RESTARTING_CONFIRMATION_FOR_CHINESE_CHESS_TABLE.
struct RestartQuestion {
    std::string requesterName;

    void fields(auto& field) { field("requesterName", requesterName); }
};

/// The data of the reply to that question.
struct RestartReply {
    Id tableId;
    bool allow = false;

    void fields(auto& field)
    {
        field("tableId", tableId);
        field("allow", allow);
    }
};

enum class RestartReason : int {
    Plain = 1,
    AgreedDraw = 2,    ///< The players know already; only the viewers are shown the draw.
    DeclaredDraw = 3,  ///< By the server; everyone is shown the draw.
};

/// The data of RESTARTS_CHINESE_CHESS_TABLE.
struct Restart {
    RestartReason reason = RestartReason::Plain;

    void fields(auto& field) { field("reason", reason); }
};

}  // namespace protocol::chess
