#pragma once

#include "protocol/Types.h"
#include "rules/chess/MoveRecord.h"

#include <optional>
#include <string>

namespace protocol::chess {

/// What a face-down piece turned out to be.
struct Identity {
    std::string name;  ///< "red" for the mover's piece or "blue" for the opponent's, then the kind: "redhorse".
    int index = 0;
    int code = 0;  ///< The kind once more. Live boards go by `name`.

    void fields(auto& field)
    {
        field("name", name);
        field("index", index);
        field("code", code);
    }

    bool operator==(const Identity&) const = default;
};

/// The two squares of a move, as the host's board numbers them.
struct Step {
    int row = 0;
    int col = 0;
    int nextRow = 0;
    int nextCol = 0;

    void fields(auto& field)
    {
        field("row", row);
        field("col", col);
        field("nextRow", nextRow);
        field("nextCol", nextCol);
    }

    bool operator==(const Step&) const = default;
};

/// One move: the data of PLAYER_MOVES_IN_CHINESE_CHESS_TABLE, and the `lastMove` of a finished game's step.
struct MoveRecord {
    int player = 0;  ///< The mover's seat.
    int code = 0;    ///< The piece before the move, with `index` and `hidden`.
    int index = 0;
    bool hidden = false;
    std::string direction;  ///< With `move`, a `rules::chess::Notation`.
    int move = 0;
    Step step;
    std::optional<Identity> openChess;
    std::optional<Identity> deletedChess;
    Id tableId;
    std::optional<int> version;  ///< Stamped by the room.

    void fields(auto& field)
    {
        field("player", player);
        field("code", code);
        field("index", index);
        field("hidden", hidden);
        field("direction", direction);
        field("move", move);
        field("step", step);
        field("openChess", openChess);
        field("deletedChess", deletedChess);
        field("tableId", tableId);
        field("version", version);
    }

    bool operator==(const MoveRecord&) const = default;
};

/// A name that is no piece's gives a claim that every board refuses.
rules::chess::Claim toRules(const Identity& identity);

/// Nothing when the record names no kind or no seat. All else is for the board to judge.
std::optional<rules::chess::MoveRecord> toRules(const MoveRecord& record);

/// Leaves `tableId` and `version` to the sender.
MoveRecord toWire(const rules::chess::MoveRecord& record);

}  // namespace protocol::chess
