/*
 * Picks a move for the bottom side by scoring its moves one move deep, and tells whether a side
 * still has a piece to attack with. A score is the worth of what is taken, less that of the mover
 * if the top side could take it in return, plus small extras and a random whim.
 */
#include "local_server/chess/MoveChoice.h"

#include "rules/chess/Moves.h"

#include <algorithm>

namespace local_server::chess {

using namespace rules::chess;

namespace {

constexpr int mateWorth = 1'000;
constexpr int checkWorth = 4;
constexpr int advanceWorth = 2;
constexpr int faceDownWorth = 35;

/// Chance adds up to this much, which is less than any piece is worth.
constexpr int whim = 8;

int worthOf(const Piece& piece)
{
    // By `Kind`. No general is ever taken.
    constexpr std::array worths{0, 20, 20, 90, 45, 40, 10};
    return piece.hidden ? faceDownWorth : worths[codeOf(piece.kind) - 1];
}

bool canBeTaken(const Grid& grid, Square square)
{
    return std::ranges::any_of(allSquares, [&](Square from) {
        return grid[from] && grid[from]->side == Side::Top && legalMove(grid, {from, square});
    });
}

int worthOf(const Grid& grid, Move move, bool mayCheck)
{
    const Grid after = grid.after(move);
    const bool checks = isAttacked(after, Side::Top);
    // The penalty keeps the move in the running, so it is still chosen when every other move gives
    // check too.
    if (checks && !mayCheck)
        return -mateWorth;
    if (checks && isMated(after, Side::Top))
        return mateWorth;

    // Read from the grid before the move, so a face-down mover risks 35. A piece worth 90 that
    // takes one worth 40 scores 40 - 90 = -50 if it can be retaken, else 40.
    const Piece& mover = *grid[move.from];
    const int gain = grid[move.to] ? worthOf(*grid[move.to]) : 0;
    const int risk = canBeTaken(after, move.to) ? worthOf(mover) : 0;
    const bool advances = mover.kind != Kind::General && move.to.row < move.from.row;
    return gain - risk + (checks ? checkWorth : 0) + (advances ? advanceWorth : 0);
}

}  // namespace

std::optional<Move> chooseMove(const Game& game, bool mayCheck, const Random& random)
{
    std::optional<Move> best;
    int bestWorth = 0;
    for (const Move move : game.ownMoves()) {
        const int worth = worthOf(game.grid(), move, mayCheck) + random(0, whim);
        // The first move is taken whatever its worth, since all of them may be below zero.
        if (!best || worth > bestWorth) {
            best = move;
            bestWorth = worth;
        }
    }
    return best;
}

bool canStillWin(const Grid& grid, Side side)
{
    return std::ranges::any_of(allSquares, [&](Square square) {
        const auto& piece = grid[square];
        if (!piece || piece->side != side || piece->kind == Kind::General)
            return false;
        return grid.variant() == Variant::Mystery || (piece->kind != Kind::Advisor && piece->kind != Kind::Elephant);
    });
}

}  // namespace local_server::chess
