#pragma once

#include "protocol/Types.h"
#include "rules/chess/Game.h"

namespace protocol::chess {

/// The data of GET_DETAILS_OF_CHINESE_CHESS_TABLE.
struct DetailsRequest {
    Id tableId;
    bool includePawns = false;

    void fields(auto& field)
    {
        field("tableId", tableId);
        field("includePawns", includePawns);
    }
};

/// The data of FINISHES_CHINESE_CHESS_TABLE, by which the loser ends a game.
struct FinishRequest {
    Id tableId;
    std::string loser;
    GameStatus state{};
    int reason = 0;  ///< Of GAME_DATA.

    void fields(auto& field)
    {
        field("tableId", tableId);
        field("loser", loser);
        field("state", state);
        field("reason", reason);
    }
};

/// The data of REPORT_HACKED_MOVE: the move just as it came, with the `reason` why `game` refused it and the
/// `clientBoard`, ten rows of nine cells as that board draws them, null where they are empty.
base::Json hackedMoveReport(base::Json move, rules::chess::Refusal refusal, const rules::chess::Game& game);

}  // namespace protocol::chess
