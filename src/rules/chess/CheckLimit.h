#pragma once

#include "rules/chess/Identity.h"

#include <optional>

namespace rules::chess {

/// The only rule against endless checking: a player may check eight times in a row, four of them running with one
/// piece.
class CheckLimit {
public:
    bool allowsCheckBy(const Piece& piece) const;

    /// Counts a move of the player's. `mover` is the piece as it was taken up; `arrived` is the piece on the target,
    /// which differs after a reveal, and has its `continuingCheck` set.
    void count(const Piece& mover, Piece& arrived, bool gaveCheck);

private:
    int playerStreak_ = 0;
    std::uint8_t pieceStreak_ = 0;
    std::optional<Identity> lastChecker_;
};

}  // namespace rules::chess
