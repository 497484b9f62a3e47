/*
 * Tests the move rules on positions written as FEN ranks, which `gridFrom` turns into a grid with
 * row 1 at the top. Tables of small positions pin down each kind's targets, check and mate. Two
 * broader tests guard the search as a whole: one counts move sequences from the start, the other
 * compares `playableMoves` with a slow search built from `legalMove` alone.
 */
#include "rules/chess/Moves.h"

#include "perft_lib/Perft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace rules::chess {
namespace {

// `ranks` comes without the side to move, which is added here, and it must be readable, since the
// result is unwrapped without a check.
Grid gridFrom(const std::string& ranks, Variant variant = Variant::Normal)
{
    auto setup = perft::readFen(ranks + " w").value().setup;
    setup.variant = variant;
    return gridOf(setup, Viewpoint::viewer());
}

/// "8,2 7,5": easier to read in a table and in a failure than a list of structs.
std::string spelt(const std::vector<Square>& squares)
{
    std::string text;
    for (const auto [row, col] : squares)
        text += (text.empty() ? "" : " ") + std::to_string(row) + ',' + std::to_string(col);
    return text;
}

TEST(Moves, EachKindKeepsToItsRule)
{
    // Targets are compared as text, so the order in which `suggest` finds them counts. The cannon
    // on {6, 1} takes {2, 1} over its own soldier on {4, 1}; along its row the piece behind the
    // screen is its own, and the enemy chariot stands one piece too far.
    const struct {
        const char* what;
        const char* ranks;
        Square from;
        const char* targets;
        Variant variant = Variant::Normal;
    } cases[]{
        {"chariot: row, then column", "9/9/9/2p6/9/2R1P4/9/9/2N6/9", {6, 3}, "6,1 6,2 6,4 4,3 5,3 7,3 8,3"},
        {"cannon: takes over one screen only", "r8/p8/9/P8/9/C1p1P1r2/n8/9/9/9", {6, 1}, "6,2 2,1 5,1"},
        {"horse: lamed by its leg", "9/9/9/9/4p4/4N4/9/9/9/9", {6, 5}, "8,6 8,4 7,3 7,7 5,3 5,7"},
        {"elephant: eye and river", "9/9/9/9/9/2B6/1p7/9/9/9", {6, 3}, "8,5"},
        {"mystery elephant crosses", "9/9/9/9/9/2B6/1p7/9/9/9", {6, 3}, "8,5 4,5 4,1", Variant::Mystery},
        {"advisor: palace", "9/9/9/9/9/9/9/3A5/9/9", {8, 4}, "9,5"},
        {"mystery advisor roams", "9/9/9/9/9/9/9/3A5/9/9", {8, 4}, "7,3 7,5 9,3 9,5", Variant::Mystery},
        {"soldier at home", "9/9/9/9/9/4P4/9/9/9/9", {6, 5}, "5,5"},
        {"soldier beyond the river", "9/9/9/9/4P4/9/9/9/9/9", {5, 5}, "4,5 5,6 5,4"},
        {"top soldier on the last row", "9/9/9/9/9/9/9/9/9/p8", {10, 1}, "10,2"},
        {"general: palace", "9/9/5k3/9/9/9/9/9/9/9", {3, 6}, "2,6 3,5"},
    };
    for (const auto& [what, ranks, from, targets, variant] : cases)
        EXPECT_EQ(spelt(suggest(gridFrom(ranks, variant), from)), targets) << what;
}

TEST(Moves, AFaceDownAdvisorStaysInItsPalace)
{
    // Once face-up it could also go to {9, 3}, as the roaming advisor in the table above does.
    const Grid grid = gridOf(startingSetup(Variant::Mystery), Viewpoint::viewer());
    EXPECT_EQ(spelt(suggest(grid, {10, 4})), "9,5");
}

TEST(Moves, CheckAndMate)
{
    // Generals that face each other on an open column attack one another. In the case without a
    // move, {9, 4} is covered by the chariot and {10, 5} faces the other general, yet `isMated`
    // needs a check as well.
    const struct {
        const char* what;
        const char* ranks;
        bool attacked;
        bool mated;
    } cases[]{
        {"facing generals", "4k4/9/9/9/9/9/9/9/9/4K4", true, false},
        {"screened generals", "4k4/9/9/9/4p4/9/9/9/9/4K4", false, false},
        {"two chariots", "3k5/9/9/9/9/9/9/9/r8/r3K4", true, true},
        {"a piece can step between", "3k5/9/9/9/9/2R6/9/9/r8/r3K4", true, false},
        {"no move, but no check", "4k4/9/9/9/9/9/9/9/r8/3K5", false, false},
        {"no general", "4k4/9/9/9/9/9/9/9/9/r8", false, false},
    };
    for (const auto& [what, ranks, attacked, mated] : cases) {
        EXPECT_EQ(isAttacked(gridFrom(ranks), Side::Bottom), attacked) << what;
        EXPECT_EQ(isMated(gridFrom(ranks), Side::Bottom), mated) << what;
    }
}

TEST(Moves, CountsFromTheStartPositionAreTheKnownOnes)
{
    const perft::Position start{startingSetup(Variant::Normal)};
    int depth = 0;
    // The first number is for depth 0, the position itself; each further one is a ply deeper.
    for (const std::uint64_t expected : {1, 44, 1'920, 79'666, 3'290'240})
        EXPECT_EQ(perft::count(start, depth++), expected);
}

TEST(Moves, MalformedPositionsAreNotRead)
{
    // In turn: nothing at all, too few ranks, no side to move, a last rank of ten columns, and an
    // unknown letter.
    for (const char* fen : {"", "9/9 w", "9/9/9/9/9/9/9/9/9/9", "9/9/9/9/9/9/9/9/9/9K w", "x8/9/9/9/9/9/9/9/9/9 w"})
        EXPECT_FALSE(perft::readFen(fen)) << fen;
}

/// The plain definitions, which the quick searches must agree with.
std::vector<Move> playableByDefinition(const Grid& grid, Side side)
{
    std::vector<Move> moves;
    for (const Square from : allSquares) {
        if (!grid[from] || grid[from]->side != side)
            continue;
        for (const Square to : allSquares) {
            if (!legalMove(grid, {from, to}))
                continue;
            const Grid after = grid.after({from, to});
            // `side` must have a general on the grid, or `value` throws. The search below does not
            // look at the side of `enemy`: it relies on `legalMove` to refuse an empty square and
            // a step onto an own piece.
            const Square general = findGeneral(after, side).value();
            if (std::ranges::none_of(allSquares, [&](Square enemy) { return legalMove(after, {enemy, general}); }))
                moves.push_back({from, to});
        }
    }
    return moves;
}

TEST(Moves, QuickSearchesAgreeWithTheRulesOnScatteredPieces)
{
    std::mt19937 random(1);
    for (int round = 0; round < 600; ++round) {
        Grid grid(round % 2 ? Variant::Mystery : Variant::Normal);
        for (int i = 0; i < 24; ++i)
            grid[allSquares[random() % allSquares.size()]] = Piece{allKinds[1 + random() % 6], Side(i % 2)};
        // The generals are put down last, so that no scattered piece can replace them. The bottom
        // one goes round the nine squares of its palace, rows 8 to 10 and columns 4 to 6.
        grid[{8 + round % 3, 4 + round / 3 % 3}] = Piece{Kind::General, Side::Bottom};
        grid[{1, 5}] = Piece{Kind::General, Side::Top};
        // Bottom is to move, and no legal game leaves the other general under attack at that
        // point.
        if (isAttacked(grid, Side::Top))
            continue;
        ASSERT_TRUE(
            std::ranges::is_permutation(playableMoves(grid, Side::Bottom), playableByDefinition(grid, Side::Bottom)))
            << "round " << round;
    }
}

}  // namespace
}  // namespace rules::chess
