/*
 * Decides where pieces may go and whether a general is under attack. `reaches` holds the rules of
 * each kind; move generation proposes squares and, for stepping pieces, has `reaches` confirm
 * them, while chariots and cannons are walked along their lines. Attack detection starts at the
 * general and puts the same question to the pieces around it. Playability adds a trial of the move
 * on a copied grid, to see whether the mover's own general ends up attacked.
 */
#include "rules/chess/Moves.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace rules::chess {
namespace {

struct Offset {
    int rows;
    int cols;
};

// Each of these tables also contains the reverse of every step in it, so `isGeneralAttacked` can
// use them to look from the target back to the attacker.
constexpr Offset straightSteps[]{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Offset advisorSteps[]{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
constexpr Offset elephantSteps[]{{2, 2}, {2, -2}, {-2, 2}, {-2, -2}};
constexpr Offset horseSteps[]{{-2, 1}, {-2, -1}, {2, 1}, {2, -1}, {1, -2}, {1, 2}, {-1, -2}, {-1, 2}};

constexpr int firstPalaceCol = 4;
constexpr int lastPalaceCol = 6;
constexpr int palaceDepth = 3;
// Only a reservation to spare reallocations; the list may grow past it.
constexpr std::size_t usualMoveCount = 64;

Square operator+(Square square, Offset offset)
{
    return {square.row + offset.rows, square.col + offset.cols};
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

/// 1 on the side's own back row, 10 on the enemy's.
int depthOf(int row, Side side)
{
    // The mapping is its own inverse: for the bottom side row 10 gives depth 1, and depth 1 gives
    // row 10. `findGeneral` uses it in that second direction.
    return side == Side::Top ? row : rowCount + 1 - row;
}

bool inCastle(Square square, Side side)
{
    return depthOf(square.row, side) <= palaceDepth && square.col >= firstPalaceCol && square.col <= lastPalaceCol;
}

bool inHomeSide(Square square, Side side)
{
    return depthOf(square.row, side) <= rowCount / 2;
}

bool holds(const Grid::Cell& cell, Side side, Kind kind)
{
    return cell && cell->side == side && cell->kind == kind;
}

/// The first occupied square after `from` along a line, or else the first square off the board.
Square nextObstacle(const Grid& grid, Square from, Offset step)
{
    // Steps before it looks, so the search can start on an occupied square and find the next piece
    // beyond it.
    do
        from = from + step;
    while (legalPosition(from) && !grid[from]);
    return from;
}

/// How many pieces stand strictly between the ends of a move along a row or a column.
int piecesBetween(const Grid& grid, Move move)
{
    // The ends must share a row or a column, or the walk could miss `move.to`. Callers test that
    // first.
    const Offset step{sign(move.to.row - move.from.row), sign(move.to.col - move.from.col)};
    int count = 0;
    for (Square square = move.from + step; square != move.to; square = square + step)
        count += grid[square].has_value();
    return count;
}

/// `legalMove`, for a piece that is known to be there and a target that is known to be on the board.
bool reaches(const Grid& grid, const Piece& piece, Move move)
{
    const auto& target = grid[move.to];
    // This also rejects a move to the piece's own square, which would otherwise pass as a straight
    // line with nothing between.
    if (target && target->side == piece.side)
        return false;

    const Offset offset{move.to.row - move.from.row, move.to.col - move.from.col};
    const int rows = std::abs(offset.rows);
    const int cols = std::abs(offset.cols);
    const bool straight = rows == 0 || cols == 0;
    const bool mystery = grid.variant() == Variant::Mystery;
    // Division drops the fraction, so a horse's {-2, 1} becomes {-1, 0}, the square next to it
    // along the longer leg, and an elephant's {2, -2} becomes {1, -1}.
    const Square halfway = move.from + Offset{offset.rows / 2, offset.cols / 2};  // the elephant's eye, the horse's leg

    switch (piece.kind) {
    case Kind::General:
        return (rows + cols == 1 && inCastle(move.to, piece.side)) ||
               (cols == 0 && holds(target, opposite(piece.side), Kind::General) && piecesBetween(grid, move) == 0);
    // On a mystery table an advisor may leave the palace once uncovered, but is confined to it
    // while face-down.
    case Kind::Advisor: return rows == 1 && cols == 1 && (inCastle(move.to, piece.side) || (mystery && !piece.hidden));
    case Kind::Elephant:
        return rows == 2 && cols == 2 && !grid[halfway] && (inHomeSide(move.to, piece.side) || mystery);
    case Kind::Chariot: return straight && piecesBetween(grid, move) == 0;
    // A cannon needs exactly one piece in between to capture and none to move to an empty square.
    case Kind::Cannon: return straight && piecesBetween(grid, move) == (target ? 1 : 0);
    case Kind::Horse: return rows * cols == 2 && !grid[halfway];
    case Kind::Soldier:
        // A step along the column must go forward. A sideways step keeps its row, so testing the
        // target tells whether the soldier has already left its home half.
        return rows + cols == 1 && (rows == 1 ? offset.rows == forward(piece.side) : !inHomeSide(move.to, piece.side));
    }
    return false;
}

void addSteps(const Grid& grid, Square from, std::span<const Offset> steps, std::vector<Move>& moves)
{
    // The bounds test comes first because `reaches` reads the target cell.
    for (const Offset step : steps)
        if (const Move move{from, from + step}; legalPosition(move.to) && reaches(grid, *grid[from], move))
            moves.push_back(move);
}

/// The moves of a chariot or a cannon in one direction, nearest first.
void addRay(const Grid& grid, Square from, Offset step, std::vector<Move>& moves)
{
    Square to = from + step;
    for (; legalPosition(to) && !grid[to]; to = to + step)
        moves.push_back({from, to});
    // `to` now stands on the first piece met or off the board. A cannon uses that piece as its
    // screen and looks for the next: from column 2 with pieces on 5 and 8, it gets 3 and 4 as
    // quiet moves and 8 as a capture if that piece is an enemy.
    if (grid[from]->kind == Kind::Cannon && legalPosition(to))
        to = nextObstacle(grid, to, step);
    if (legalPosition(to) && grid[to]->side != grid[from]->side)
        moves.push_back({from, to});
}

/// The row from left to right, then the column from top to bottom.
void addLines(const Grid& grid, Square from, std::vector<Move>& moves)
{
    for (const Offset step : {Offset{0, 1}, Offset{1, 0}}) {
        const auto first = std::ssize(moves);
        addRay(grid, from, {-step.rows, -step.cols}, moves);
        // The backward ray comes out nearest first. Reversed, a chariot on column 4 of an empty
        // row lists 1, 2, 3 before the forward ray adds 5 to 9.
        std::reverse(moves.begin() + first, moves.end());
        addRay(grid, from, step, moves);
    }
}

void addMoves(const Grid& grid, Square from, std::vector<Move>& moves)
{
    switch (grid[from]->kind) {
    case Kind::General:
    case Kind::Soldier: return addSteps(grid, from, straightSteps, moves);
    case Kind::Advisor: return addSteps(grid, from, advisorSteps, moves);
    case Kind::Elephant: return addSteps(grid, from, elephantSteps, moves);
    case Kind::Horse: return addSteps(grid, from, horseSteps, moves);
    case Kind::Chariot:
    case Kind::Cannon: return addLines(grid, from, moves);
    }
}

/// Looks outwards from the general, so that only the few pieces placed to attack it are asked whether they do.
bool isGeneralAttacked(const Grid& grid, Square general)
{
    const Side enemy = opposite(grid[general]->side);
    const auto attacksFrom = [&](Square from) {
        return legalPosition(from) && grid[from] && grid[from]->side == enemy &&
               reaches(grid, *grid[from], {from, general});
    };
    const auto attacksByJump = [&](Offset step) { return attacksFrom(general + step); };
    // Two pieces per direction are enough: the nearest may attack directly, the second only as a
    // cannon over the first. Anything farther has at least two pieces in between, which no kind
    // can pass.
    const auto attacksAlong = [&](Offset step) {
        const Square nearest = nextObstacle(grid, general, step);
        return legalPosition(nearest) && (attacksFrom(nearest) || attacksFrom(nextObstacle(grid, nearest, step)));
    };

    using std::ranges::any_of;
    // Advisors and elephants are asked only on a mystery table, since on a normal one they cannot
    // reach the enemy palace.
    return any_of(straightSteps, attacksAlong) || any_of(horseSteps, attacksByJump) ||
           (grid.variant() == Variant::Mystery &&
            (any_of(advisorSteps, attacksByJump) || any_of(elephantSteps, attacksByJump)));
}

/// A general that is safe stays so unless the move leaves or enters one of its lines, or frees a leg or an eye beside
/// it.
bool mayExpose(Move move, Square general)
{
    // Entering a line counts because the moved piece may become a cannon's screen. The diagonal
    // neighbours count because they are the legs and eyes of jumps at the general: a horse two
    // rows down and one column right of it is blocked one row down and one column right. The
    // general's own moves start in line and are thus included.
    const auto inLine = [&](Square square) { return square.row == general.row || square.col == general.col; };
    return inLine(move.from) || inLine(move.to) ||
           (std::abs(move.from.row - general.row) == 1 && std::abs(move.from.col - general.col) == 1);
}

}  // namespace

bool legalMove(const Grid& grid, Move move)
{
    return legalPosition(move.from) && legalPosition(move.to) && grid[move.from] &&
           reaches(grid, *grid[move.from], move);
}

std::vector<Square> suggest(const Grid& grid, Square from)
{
    std::vector<Move> moves;
    if (grid[from])
        addMoves(grid, from, moves);
    std::vector<Square> targets(moves.size());
    std::ranges::transform(moves, targets.begin(), &Move::to);
    return targets;
}

std::optional<Square> findGeneral(const Grid& grid, Side side)
{
    // Only the nine palace squares are searched; for the bottom side these are rows 10 to 8.
    for (int depth = 1; depth <= palaceDepth; ++depth)
        for (int col = firstPalaceCol; col <= lastPalaceCol; ++col)
            if (const Square square{depthOf(depth, side), col}; holds(grid[square], side, Kind::General))
                return square;
    return std::nullopt;
}

bool isAttacked(const Grid& grid, Side side)
{
    const auto general = findGeneral(grid, side);
    return general && isGeneralAttacked(grid, *general);
}

bool isPlayable(const Grid& grid, Move move)
{
    // `legalMove` goes first, as the rest relies on an occupied `move.from`.
    return legalMove(grid, move) && !isAttacked(grid.after(move), grid[move.from]->side);
}

std::vector<Move> playableMoves(const Grid& grid, Side side)
{
    std::vector<Move> moves;
    moves.reserve(usualMoveCount);
    for (const Square from : allSquares)
        if (grid[from] && grid[from]->side == side)
            addMoves(grid, from, moves);

    const auto general = findGeneral(grid, side);
    // With no general to expose, every move the pieces can make stands.
    if (!general)
        return moves;

    const bool inCheck = isGeneralAttacked(grid, *general);
    Grid scratch = grid;
    std::erase_if(moves, [&](Move move) {
        // The shortcut holds only while the general is not in check. Once it is, even a move far
        // away must be tried, because it may fail to end the attack.
        if (!inCheck && !mayExpose(move, *general))
            return false;
        // One scratch grid serves every trial, so each `make` has to be undone before the next
        // move is looked at.
        const auto captured = scratch.make(move);
        // When the general itself moves, the attack is sought at its new square.
        const bool exposed = isGeneralAttacked(scratch, move.from == *general ? move.to : *general);
        scratch.unmake(move, captured);
        return exposed;
    });
    return moves;
}

bool isMated(const Grid& grid, Side side)
{
    return isAttacked(grid, side) && playableMoves(grid, side).empty();
}

}  // namespace rules::chess
