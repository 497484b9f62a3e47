/*
 * Checks how caro stones on the wire, counted from 0, become cells of the rules, counted from 1,
 * and what becomes of malformed ones.
 */
#include "protocol/caro/Stones.h"

#include "base/Record.h"

#include <gtest/gtest.h>

namespace protocol::caro {
namespace {

using rules::caro::Cell;

base::Json json(const char* text)
{
    return base::Json::parse(text).value();
}

TEST(CaroStones, ASnapshotGivesCellsRowFirstFromZero)
{
    // A pair [x, y] becomes {y + 1, x + 1}: [7, 8] gives {9, 8}. Pairs off the board of 15 keep
    // their position in the list as an empty Cell, but entries that are not two integers are
    // dropped.
    const struct {
        const char* wire;
        std::vector<Cell> cells;
    } cases[]{
        {"[[7, 8], [0, 14], [14, 0]]", {{9, 8}, {15, 1}, {1, 15}}},
        {"[[15, 0], [-1, 3], [2147483647, 2147483647]]", {{}, {}, {}}},
        {R"([[1], [1, 2, 3], "7,8", [1.5, 2], null, [2, 3]])", {{4, 3}}},
        {"{}", {}},
        {"null", {}},
    };
    for (const auto& [wire, cells] : cases)
        EXPECT_EQ(cellsOfSnapshot(json(wire)), cells) << wire;
}

TEST(CaroStones, AReceivedStoneNeedsBothPlaces)
{
    // A place off the board gives an empty Cell, a missing or non-numeric one gives no cell.
    const struct {
        const char* wire;
        std::optional<Cell> cell;
    } cases[]{
        {R"({"player": 2, "x": 0, "y": 14})", Cell{15, 1}},
        {R"({"player": 2, "x": 20, "y": 1})", Cell{}},
        {R"({"player": 2, "x": 3})", std::nullopt},
        {R"({"player": 2, "x": "3", "y": 1})", std::nullopt},
    };
    for (const auto& [wire, cell] : cases)
        EXPECT_EQ(base::fromJson<ReceivedStone>(json(wire)).cell(), cell) << wire;
}

}  // namespace
}  // namespace protocol::caro
