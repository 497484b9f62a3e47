/*
 * Counts a player's checks in a row, both overall and for the last checking piece; a move without
 * check clears both.
 */
#include "rules/chess/CheckLimit.h"

namespace rules::chess {
namespace {
constexpr int maxChecksByPlayer = 8;
constexpr int maxChecksByPiece = 4;
}  // namespace

bool CheckLimit::allowsCheckBy(const Piece& piece) const
{
    const bool pieceIsSpent = lastChecker_ == identityOf(piece) && piece.continuingCheck >= maxChecksByPiece;
    return playerStreak_ < maxChecksByPlayer && !pieceIsSpent;
}

void CheckLimit::count(const Piece& mover, Piece& arrived, bool gaveCheck)
{
    if (gaveCheck) {
        ++playerStreak_;
        // Checks by pieces A, A, B make this 1, 2, 1 while `playerStreak_` reaches 3.
        pieceStreak_ = lastChecker_ == identityOf(mover) ? pieceStreak_ + 1 : 1;
        lastChecker_ = identityOf(mover);
    } else {
        *this = {};
    }
    arrived.continuingCheck = pieceStreak_;
}

}  // namespace rules::chess
