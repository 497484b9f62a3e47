#pragma once

#include "rules/chess/Setup.h"

#include <optional>
#include <vector>

namespace protocol::chess {

/// One piece of a table, on the board or captured.
struct Pawn {
    int row = 0;   ///< 1 to 10, from the top of the host's board.
    int col = 0;   ///< 1 to 9, from the host's left.
    int code = 0;  ///< A `rules::chess::Kind`.
    int index = 0;
    int player = 0;  ///< A `rules::Seat`.
    bool hidden = false;

    void fields(auto& field)
    {
        field("row", row);
        field("col", col);
        field("code", code);
        field("index", index);
        field("player", player);
        field("hidden", hidden);
    }

    bool operator==(const Pawn&) const = default;
};

/// Nothing when the record names no kind or no seat. Its square is not looked at: a captured piece needs none.
std::optional<rules::chess::Pawn> toRules(const Pawn& pawn);

/// The table that the lists describe, without the records that name no piece.
rules::chess::Setup toSetup(bool isMystery, const std::vector<Pawn>& pawns, const std::vector<Pawn>& deletedPawns);

Pawn toWire(const rules::chess::Pawn& pawn);
std::vector<Pawn> toWire(const std::vector<rules::chess::Pawn>& pawns);

}  // namespace protocol::chess
