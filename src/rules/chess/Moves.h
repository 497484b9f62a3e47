#pragma once

#include "rules/chess/Grid.h"

#include <optional>
#include <vector>

namespace rules::chess {

/// Whether the piece on `move.from` may go to `move.to` by the rules of its kind, whatever becomes of its general.
/// False when there is no such piece or a square lies off the board.
bool legalMove(const Grid& grid, Move move);

/// Every square that `legalMove` allows the piece on `from`, bar a general's flight at the other, which only threatens.
std::vector<Square> suggest(const Grid& grid, Square from);

/// Where the side's general stands, if in its palace.
std::optional<Square> findGeneral(const Grid& grid, Side side);

/// Whether an enemy piece, or the enemy general along an open column, could take the side's general.
/// A missing general is not attacked.
bool isAttacked(const Grid& grid, Side side);

/// A `legalMove` that does not leave the mover's general attacked.
bool isPlayable(const Grid& grid, Move move);

/// Every move of the side that `isPlayable`.
std::vector<Move> playableMoves(const Grid& grid, Side side);

/// Attacked, with no escape. A side that merely has no move is not mated.
bool isMated(const Grid& grid, Side side);

}  // namespace rules::chess
