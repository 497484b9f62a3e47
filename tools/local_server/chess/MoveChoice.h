#pragma once

#include "rules/chess/Game.h"

namespace local_server::chess {

/// A move for the bottom side, seen one move deep: a mate, else a good capture, else any that is safe.
/// Without `mayCheck` it gives check only when it has no other move. Nothing when there is no move at all.
std::optional<rules::chess::Move> chooseMove(const rules::chess::Game& game, bool mayCheck,
                                             const rules::chess::Random& random);

/// Whether the side has a piece left that could cross the river.
bool canStillWin(const rules::chess::Grid& grid, rules::chess::Side side);

}  // namespace local_server::chess
