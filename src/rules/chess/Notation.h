#pragma once

#include "rules/chess/Piece.h"
#include "rules/chess/Square.h"

#include <optional>

namespace rules::chess {

/// As the mover sees it. The values are the signs of the wire.
enum class Direction : char { Forward = '.', Backward = '/', Sideways = '-' };

/// Where a piece goes, in words that mean the same on every board.
struct Notation {
    Direction direction = Direction::Forward;
    int move = 0;  ///< The rows moved along a column; for any other move the target column, from the mover's left.

    bool operator==(const Notation&) const = default;
};

Notation encodeStep(const Piece& piece, Move move);

/// The square on the board that the notation sends the piece to, legal or not.
std::optional<Square> decodeStep(const Piece& piece, Square from, Notation notation);

}  // namespace rules::chess
