/*
 * Tests the five-in-a-row board: which stones win, which cells are refused, and how wire
 * coordinates become cells. Games are played stone by stone, with `refusalAt` asked before `place`
 * as in `playInTurn`, or rebuilt at once from two lists of stones, as in `withStones`. The order
 * of stones matters to the opening zone, which comes with the second stone and goes with the
 * third.
 */
#include "rules/caro/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace rules::caro {
namespace {

/// Plays X and O in turn, X first, and tells what the last stone made.
std::optional<Five> playInTurn(Game& game, const std::vector<Cell>& cells)
{
    // Every call starts with X again, so a second call can carry a game on only when X is to move.
    std::optional<Five> last;
    Mark mark = Mark::X;
    for (const Cell cell : cells) {
        EXPECT_FALSE(game.refusalAt(cell)) << cell.col << ',' << cell.row;
        last = game.place(cell, mark);
        mark = other(mark);
    }
    return last;
}

/// Puts stones of one mark, ignoring turns and the opening zone.
Game withStones(std::initializer_list<std::pair<Mark, std::vector<Cell>>> stones)
{
    Side x{Mark::X, {}};
    Side o{Mark::O, {}};
    for (const auto& [mark, cells] : stones)
        std::ranges::copy(cells, std::back_inserter(mark == Mark::X ? x.stones : o.stones));
    // X is named as the side to move, but `place` is told its mark, so an O stone can still come
    // next.
    return {x, o, Mark::X};
}

// A step may be negative: from {2, 10} with steps 1 and -1, a length of 4 gives {2, 10}, {3, 9},
// {4, 8} and {5, 7}.
std::vector<Cell> run(Cell from, int colStep, int rowStep, int length)
{
    std::vector<Cell> cells;
    for (int i = 0; i < length; ++i)
        cells.push_back({from.col + i * colStep, from.row + i * rowStep});
    return cells;
}

TEST(CaroGame, FiveWinsExactlyAndUnlessClosedAtBothEnds)
{
    // `five` holds the line and its middle cell: X on columns 3 to 7 of row 8 gives {5, 8}. A row
    // of six is no five, yet it does not spoil a five that the same stone makes in another line.
    // The edge of the board does not close an end: columns 1 to 5 with an O on 6 still win.
    const struct {
        const char* what;
        std::vector<Cell> x;
        std::vector<Cell> o;
        Cell last;
        std::optional<Five> five;
    } cases[]{
        {"five across", run({3, 8}, 1, 0, 4), {}, {7, 8}, Five{Line::Horizontal, {5, 8}}},
        {"five down, the last in the middle",
         {{9, 1}, {9, 2}, {9, 4}, {9, 5}},
         {},
         {9, 3},
         Five{Line::Vertical, {9, 3}}},
        {"falling to the right", run({2, 2}, 1, 1, 4), {}, {6, 6}, Five{Line::FallingRight, {4, 4}}},
        {"rising to the right", run({2, 10}, 1, -1, 4), {}, {6, 6}, Five{Line::RisingRight, {4, 8}}},
        {"six", run({3, 8}, 1, 0, 5), {}, {8, 8}, std::nullopt},
        {"six, the last in the middle", {{1, 1}, {2, 1}, {4, 1}, {5, 1}, {6, 1}}, {}, {3, 1}, std::nullopt},
        {"four", run({3, 8}, 1, 0, 3), {}, {6, 8}, std::nullopt},
        {"closed at both ends", run({3, 8}, 1, 0, 4), {{2, 8}, {8, 8}}, {7, 8}, std::nullopt},
        {"closed at one end", run({3, 8}, 1, 0, 4), {{2, 8}}, {7, 8}, Five{Line::Horizontal, {5, 8}}},
        {"the edge and an O", run({1, 8}, 1, 0, 4), {{6, 8}}, {5, 8}, Five{Line::Horizontal, {3, 8}}},
        {"six across, five down",
         {{2, 5}, {3, 5}, {5, 5}, {6, 5}, {7, 5}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
         {},
         {4, 5},
         Five{Line::Vertical, {4, 3}}},
        {"across and down at once: down is tried first",
         {{1, 3}, {2, 3}, {4, 3}, {5, 3}, {3, 1}, {3, 2}, {3, 4}, {3, 5}},
         {},
         {3, 3},
         Five{Line::Vertical, {3, 3}}},
        {"an O line is the O's", {}, run({3, 3}, 0, 1, 4), {3, 7}, Five{Line::Vertical, {3, 5}}},
    };
    for (const auto& [what, x, o, last, five] : cases) {
        SCOPED_TRACE(what);
        Game game = withStones({{Mark::X, x}, {Mark::O, o}});
        EXPECT_EQ(game.place(last, x.empty() ? Mark::O : Mark::X), five);
    }
}

TEST(CaroGame, TheSecondStoneMarksTheOpeningZoneAndTheThirdClearsIt)
{
    Game game;
    playInTurn(game, {{9, 8}, {10, 8}});
    // The zone is 7 by 7 around the first stone, here columns 6 to 12 and rows 5 to 11. Both
    // stones lie inside it, so 49 - 2 = 47 cells are blocked.
    EXPECT_EQ(game.blocked().size(), 47U);
    EXPECT_EQ(game.refusalAt({11, 10}), Refusal::Opening);
    EXPECT_EQ(game.refusalAt({12, 11}), Refusal::Opening);
    EXPECT_EQ(game.refusalAt({10, 8}), Refusal::Taken);
    EXPECT_EQ(game.refusalAt({13, 8}), std::nullopt);
    // Cells off the board count as taken.
    EXPECT_EQ(game.refusalAt({0, 8}), Refusal::Taken);
    EXPECT_EQ(game.refusalAt({9, 16}), Refusal::Taken);

    playInTurn(game, {{13, 8}});
    EXPECT_TRUE(game.blocked().empty());
    EXPECT_EQ(game.refusalAt({11, 10}), std::nullopt);

    Game corner;
    playInTurn(corner, {{1, 1}, {15, 15}});
    // In the corner the zone is cut to 4 by 4. The lists are compared in order, so `blocked` has
    // to go column by column.
    std::vector<Cell> expected;
    for (int col = 1; col <= 4; ++col)
        for (int row = 1; row <= 4; ++row)
            if (Cell{col, row} != Cell{1, 1})
                expected.push_back({col, row});
    EXPECT_EQ(corner.blocked(), expected);
}

TEST(CaroGame, ARebuiltBoardCentresTheZoneOnTheFirstStoneOfTheSideToMove)
{
    const Side host{Mark::X, {{8, 8}}};
    const Side guest{Mark::O, {{2, 2}}};
    const Game hostToMove(host, guest, Mark::X);
    EXPECT_EQ(hostToMove.refusalAt({11, 11}), Refusal::Opening);
    EXPECT_EQ(hostToMove.refusalAt({3, 3}), std::nullopt);
    // The other stone lies outside this zone, so only one cell is taken off: 49 - 1 = 48.
    EXPECT_EQ(hostToMove.blocked().size(), 48U);

    const Game guestToMove(host, guest, Mark::O);
    EXPECT_EQ(guestToMove.refusalAt({3, 3}), Refusal::Opening);
    EXPECT_EQ(guestToMove.refusalAt({11, 11}), std::nullopt);

    Game single(host, {Mark::O, {}}, Mark::O);
    EXPECT_TRUE(single.blocked().empty());
    single.place({1, 1}, Mark::O);
    EXPECT_EQ(single.refusalAt({5, 5}), Refusal::Opening) << "the zone of the single stone";

    // Stones off the board and repeated ones are dropped: of the five given, {8, 8} and {2, 2}
    // remain, and the zone is centred on the first stone kept.
    const Game skipped({Mark::X, {{0, 3}, {8, 8}, {8, 8}}}, {Mark::O, {{16, 1}, {2, 2}}}, Mark::X);
    EXPECT_EQ(skipped.stoneCount(), 2);
    EXPECT_EQ(skipped.refusalAt({11, 11}), Refusal::Opening);
}

TEST(CaroGame, FillsUp)
{
    Game game;
    for (int col = 1; col <= colCount; ++col)
        for (int row = 1; row <= rowCount; ++row)
            if (!game.refusalAt({col, row}))
                game.place({col, row}, (col + row / 2) % 2 ? Mark::X : Mark::O);
    // After stones on {1, 1} and {1, 2} the zone refuses {1, 3} and {1, 4}. The third stone, on
    // {1, 5}, clears it, so just these two cells are left for the second pass.
    EXPECT_FALSE(game.isFull()) << "the opening zone kept some cells";
    for (int col = 1; col <= colCount; ++col)
        for (int row = 1; row <= rowCount; ++row)
            if (!game.refusalAt({col, row}))
                game.place({col, row}, Mark::O);
    EXPECT_TRUE(game.isFull());
    EXPECT_EQ(game.refusalAt({7, 7}), Refusal::Taken);
}

TEST(CaroGame, TheWireCountsFromZeroRowFirst)
{
    EXPECT_EQ(cellOfWire(0, 14), (Cell{15, 1}));
    EXPECT_EQ(cellOfWire(7, 8), (Cell{9, 8}));
    // Adding 1 to the largest int would overflow, so `cellOfWire` must cope with the extremes and
    // still give a cell off the board.
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    for (const auto& [x, y] : {std::pair{15, 0}, {0, -1}, {most, 3}, {least, least}})
        EXPECT_FALSE(onBoard(cellOfWire(x, y))) << x << ',' << y;
}

}  // namespace
}  // namespace rules::caro
