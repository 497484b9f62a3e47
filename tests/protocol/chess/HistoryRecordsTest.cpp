/*
 * Checks that the records of the game history pick up their fields from samples of the server's
 * JSON, a single step of a game first and then an entry of the list of games.
 */
#include "base/Record.h"
#include "protocol/chess/History.h"

#include <gtest/gtest.h>

namespace protocol::chess {
namespace {

// Throws on a malformed sample, so a typing error cannot pass for an empty record.
base::Json json(const char* text)
{
    return base::Json::parse(text).value();
}

TEST(HistoryRecords, AStepAndAListedGameReadAsTheServerWritesThem)
{
    const auto step = base::fromJson<HistoryStep>(json(R"({
        "pawnSnapshot": [null, [null, {"row": 1, "col": 1, "code": 4, "index": 1, "player": 2, "hidden": false}]],
        "deletedPawnSnapshot": [{"code": 7, "player": 1, "indicator": true}],
        "lastMove": {"player": 1, "code": 5, "index": 1, "hidden": true, "direction": "-",
                     "step": {"row": 8, "col": 8, "nextRow": 8, "nextCol": 5}, "openChess": {"name": "redhorse", "code": 6}},
        "createdAt": "2026-03-01T10:40:05.000Z",
        "player1": {"username": "lan", "avatar": "001", "money": 1500, "chineseChessLevel": 3},
        "player2": {"username": "minh", "avatar": "002", "money": 700, "chineseChessLevel": 4},
        "player1RemainingTime": 412, "player2RemainingTime": 388,
        "loser": {"username": "minh", "loseReason": 4}})"));
    // The leading null counts as one of the two items. Dropping it would shift the items behind
    // it.
    EXPECT_EQ(step.pawnSnapshot->items().size(), 2U);
    // A captured pawn has no row or column, only code, player and indicator, in this order.
    EXPECT_EQ(step.deletedPawnSnapshot, (std::vector<CapturedPawn>{{7, 1, true}}));
    // The move goes from row 8, column 8 to row 8, column 5.
    EXPECT_EQ(step.lastMove->step, (Step{8, 8, 8, 5}));
    EXPECT_EQ(step.lastMove->openChess->code, 6);
    EXPECT_EQ(step.player2, (PlayerSummary{"minh", "002", 700, 4}));
    EXPECT_EQ(step.player1RemainingTime, 412);
    EXPECT_EQ(step.loser, (Loser{"minh", 4}));

    const auto game = base::fromJson<HistoryGame>(json(R"({"gameId": "g7", "startAt": "2026-03-01T09:30:00.000Z",
        "winnerUsername": "lan", "loserUsername": "minh", "winnerChineseChessLevel": 3, "loserChineseChessLevel": 4,
        "time": 600, "bet": 500, "isMystery": true, "tournament": "spring"})"));
    EXPECT_EQ(game.gameId, Id("g7"));
    EXPECT_EQ(game.time, 600);
    EXPECT_TRUE(game.isMystery);
    // Looked up in the JSON written from the record, so the key has to survive both reading and
    // writing.
    EXPECT_EQ(base::toJson(game)["tournament"], base::Json("spring"));
}

}  // namespace
}  // namespace protocol::chess
