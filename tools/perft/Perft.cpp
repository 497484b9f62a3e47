/*
 * Counts sequences of legal moves from a position given as text, to check the move rules. Reading
 * turns the ranks into a setup and refuses malformed ones. Counting lays the setup on one grid and
 * walks the tree of moves depth first, making and taking back each move on that grid.
 */
#include "perft_lib/Perft.h"

#include "rules/chess/Moves.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>

namespace perft {
namespace {

using namespace rules::chess;
using rules::Seat;

// A letter's place here is its index into `allKinds`, so the two must keep the same order: 'r' is
// at 3.
constexpr std::string_view lettersByCode = "kabrcnp";

bool addPawn(unsigned char letter, HostSquare square, std::vector<Pawn>& pawns)
{
    const auto found = lettersByCode.find(static_cast<char>(std::tolower(letter)));
    if (found == std::string_view::npos)
        return false;
    Pawn pawn{.square = square, .kind = allKinds[found], .player = std::isupper(letter) ? Seat::Host : Seat::Guest};
    pawn.index += static_cast<int>(std::ranges::count_if(
        pawns, [&](const Pawn& other) { return other.kind == pawn.kind && other.player == pawn.player; }));
    pawns.push_back(pawn);
    return true;
}

std::optional<Setup> readRanks(std::string_view ranks)
{
    Setup setup;
    // The square filled last; column 0 means that the rank has none yet. A slash after too few or
    // too many columns falls through to addPawn, which refuses it.
    HostSquare last{1, 0};
    for (const char letter : ranks) {
        if (letter == '/' && last.col == colCount)
            last = {last.row + 1, 0};
        else if (letter >= '1' && letter <= '9')
            last.col += letter - '0';
        else if (!addPawn(letter, {last.row, ++last.col}, setup.pawns))
            return std::nullopt;
    }
    return last == HostSquare{rowCount, colCount} ? std::optional(setup) : std::nullopt;
}

// Needs a depth of at least 1, and leaves the grid as it found it. The last level is counted
// without making its moves: two moves with 3 and 4 replies give 7 at depth 2.
std::uint64_t countFrom(Grid& grid, Side side, int depth)
{
    const auto moves = playableMoves(grid, side);
    if (depth == 1)
        return moves.size();

    std::uint64_t total = 0;
    for (const Move move : moves) {
        const auto captured = grid.make(move);
        total += countFrom(grid, opposite(side), depth - 1);
        grid.unmake(move, captured);
    }
    return total;
}

}  // namespace

std::optional<Position> readFen(std::string_view fen)
{
    std::string ranks;
    std::string turn;
    std::istringstream(std::string(fen)) >> ranks >> turn;
    const auto setup = readRanks(ranks);
    if (!setup || (turn != "w" && turn != "b"))
        return std::nullopt;
    return Position{*setup, turn == "w" ? Seat::Host : Seat::Guest};
}

std::uint64_t count(const Position& position, int depth)
{
    constexpr auto viewpoint = Viewpoint::viewer();
    Grid grid = gridOf(position.setup, viewpoint);
    return depth > 0 ? countFrom(grid, viewpoint.sideOf(position.toMove), depth) : 1;
}

}  // namespace perft
