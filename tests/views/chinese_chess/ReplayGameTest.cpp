/*
 * Checks how a recorded game is read for replay, with its captures, its notation and the paths it
 * may be fetched from. The helpers build a sound record of three steps, and the tests hand it to
 * checkSteps() either as it is, for different watchers, or spoiled in one place. A sound record
 * gives a game turned to the watcher's chair, and a spoiled one gives a result that tests false.
 * Steps are numbered from 1, so step(2) is the cannon's move.
 */
#include "views/chinese_chess/replay/ReplayGame.h"

#include <gtest/gtest.h>

#include <functional>

namespace views::chess {
namespace {

using namespace rules::chess;
using base::Json;
using protocol::chess::HistoryStep;
using rules::Seat;

Json pawn(int code, int player, bool hidden = false)
{
    return Json::object({{"code", code}, {"index", 1}, {"player", player}, {"hidden", hidden}});
}

/// Eleven rows of ten cells, the first of each empty, with the pieces given in host squares.
Json snapshot(std::initializer_list<std::pair<HostSquare, Json>> pieces)
{
    // Squares count from 1, which leaves row 0 and column 0 unused. A piece given in row 0 would
    // be lost, as cells[0] is not copied; one in column 0 is kept, and a fault below relies on
    // that.
    std::vector<Json::Array> cells(11, Json::Array(10));
    for (const auto& [square, piece] : pieces)
        cells[square.row][square.col] = piece;
    Json::Array rows{Json()};
    for (int row = 1; row <= 10; ++row)
        rows.push_back(Json::array(cells[row]));
    return Json::array(rows);
}

/// Lan, the host, moves her cannon from (8, 2) to (8, 5) and takes a face-down piece there; Minh resigns.
std::vector<HistoryStep> cannonGame()
{
    const protocol::chess::PlayerSummary lan{"lan", "001", 500, 3};
    const protocol::chess::PlayerSummary minh{"minh", "002", 700, 4};
    const auto step = [&](Json position) {
        return HistoryStep{.pawnSnapshot = std::move(position), .player1 = lan, .player2 = minh};
    };
    auto start = step(snapshot({{{8, 2}, pawn(5, 1)}, {{8, 5}, pawn(7, 2, true)}, {{1, 5}, pawn(1, 2)}}));
    start.startAt = "2026-03-01T09:30:00.000Z";
    auto move = step(snapshot({{{8, 5}, pawn(5, 1)}, {{1, 5}, pawn(1, 2)}}));
    move.lastMove = protocol::chess::MoveRecord{.player = 1, .code = 5, .direction = "-", .step = {8, 2, 8, 5}};
    // The face-down piece stands on the board with code 7 but is captured with code 4, so the kind
    // of a capture has to come from this list and not from the position.
    move.deletedPawnSnapshot = {{.code = 4, .player = 2, .indicator = true}};
    // The last step carries no position, only the loser, so the position before it must be the one
    // that step 2 left.
    auto last = step({});
    last.pawnSnapshot.reset();
    last.loser = protocol::chess::Loser{"minh", 4};
    return {start, move, last};
}

Piece pieceOn(const ReplayGame& game, int row, int col)
{
    // pawn() gives every piece index 1, so index 0 stands for an empty square.
    return game.positionBefore(2)[Square{row, col}].value_or(Piece{.index = 0});
}

TEST(ReplayGame, ASoundGameIsDrawnFromTheUsersChair)
{
    const auto asHost = checkSteps(cannonGame(), "lan");
    ASSERT_TRUE(asHost);
    EXPECT_EQ(asHost->myPlayer, Seat::Host);
    EXPECT_EQ(asHost->count(), 3);
    EXPECT_EQ(pieceOn(*asHost, 8, 2).side, Side::Bottom);
    EXPECT_EQ(asHost->step(2).squares, (Move{{8, 2}, {8, 5}}));
    EXPECT_EQ(asHost->positionBefore(3), asHost->step(2).position);

    // Someone who played neither side sees the game half turned, from the guest's chair.
    for (const char* watcher : {"minh", "hoa"}) {
        // Half a turn maps (row, column) to (11 - row, 10 - column): the cannon on (8, 2) appears
        // on (3, 8) and the guest's piece on (1, 5) on (10, 5). The recorded move has to turn
        // along with the pieces.
        const auto asGuest = checkSteps(cannonGame(), watcher);
        ASSERT_TRUE(asGuest);
        EXPECT_EQ(asGuest->myPlayer, Seat::Guest);
        EXPECT_EQ(pieceOn(*asGuest, 3, 8).kind, Kind::Cannon);
        EXPECT_EQ(pieceOn(*asGuest, 3, 8).side, Side::Top);
        EXPECT_EQ(pieceOn(*asGuest, 10, 5).side, Side::Bottom);
        EXPECT_EQ(asGuest->step(2).squares, (Move{{3, 8}, {3, 5}}));
        EXPECT_EQ(asGuest->step(2).move->step, (protocol::chess::Step{3, 8, 3, 5}));
    }
}

TEST(ReplayGame, AFaultyStepIsRefused)
{
    using Spoil = std::function<void(std::vector<HistoryStep>&)>;
    const std::vector<std::pair<const char*, Spoil>> faults{
        {"no steps", [](auto& steps) { steps.clear(); }},
        {"no loser", [](auto& steps) { steps.back().loser.reset(); }},
        {"no guest at the end", [](auto& steps) { steps.back().player2.reset(); }},
        {"ten rows", [](auto& steps) { steps[0].pawnSnapshot = Json::array(Json::Array(10)); }},
        {"a piece in column 0",
         [](auto& steps) {
             steps[0].pawnSnapshot = snapshot({{{3, 0}, pawn(5, 1)}});
         }},
        {"code 8",
         [](auto& steps) {
             steps[1].pawnSnapshot = snapshot({{{3, 3}, pawn(8, 1)}});
         }},
        {"player 3",
         [](auto& steps) {
             steps[1].pawnSnapshot = snapshot({{{3, 3}, pawn(5, 3)}});
         }},
        {"a text for a piece",
         [](auto& steps) {
             steps[1].pawnSnapshot = snapshot({{{3, 3}, Json("redhorse")}});
         }},
        {"no move", [](auto& steps) { steps[1].lastMove.reset(); }},
        {"a move off the board", [](auto& steps) { steps[1].lastMove->step.nextRow = 11; }},
        {"a reveal of no kind",
         [](auto& steps) { steps[1].lastMove->openChess = protocol::chess::Identity{"redcar"}; }},
        {"a capture of code 0", [](auto& steps) { steps[1].deletedPawnSnapshot->front().code = 0; }},
    };
    for (const auto& [fault, spoil] : faults) {
        // Each fault gets a fresh record. If faults piled up, an earlier one could hide that a
        // later one is no longer noticed.
        auto steps = cannonGame();
        spoil(steps);
        EXPECT_FALSE(checkSteps(steps, "lan")) << fault;
    }
}

TEST(ReplayGame, CapturesShownAreTheLatestAtOrBeforeTheStep)
{
    auto steps = cannonGame();
    const auto game = checkSteps(steps, "lan");
    ASSERT_TRUE(game);
    // Step 1 has no captures yet, and step 3 has no list of its own, so it shows that of step 2.
    EXPECT_TRUE(game->capturedAt(1).empty());
    ASSERT_EQ(game->capturedAt(3).size(), 1U);
    EXPECT_EQ(game->capturedAt(2).front(), (Captured{.owner = Seat::Guest, .kind = Kind::Chariot, .indicator = true}));
}

TEST(ReplayGame, NotationCountsFilesFromEachSidesRight)
{
    const auto move = [](int player, int code, std::string direction, protocol::chess::Step step) {
        return protocol::chess::MoveRecord{
            .player = player, .code = code, .direction = std::move(direction), .step = step};
    };
    // The host's files are 10 minus the column: 8 to 5 reads as 2 to 5. The guest's are the
    // columns themselves. A chariot going from row 5 to row 8 moves back three rows towards the
    // host, hence -3 and not a file. With Seat::Guest the step is already turned, so player 2
    // reads like the host. An unknown direction sign is left out, as in B75.
    EXPECT_EQ(notationOf(move(1, 5, "-", {8, 8, 8, 5}), Seat::Host), "C2=5");
    EXPECT_EQ(notationOf(move(2, 6, ".", {1, 2, 3, 3}), Seat::Host), "N2+3");
    EXPECT_EQ(notationOf(move(1, 4, "/", {5, 1, 8, 1}), Seat::Host), "R9-3");
    EXPECT_EQ(notationOf(move(2, 4, "/", {5, 1, 8, 1}), Seat::Guest), "R9-3");
    EXPECT_EQ(notationOf(move(1, 3, "?", {10, 3, 8, 5}), Seat::Host), "B75");
}

TEST(ReplayGame, OnlyAPlainPathBelowTheWebHostIsFetched)
{
    for (const char* path : {"history/game-1.json", "a/b_c-d.json"})
        EXPECT_TRUE(isPlainPath(path)) << path;
    // Refused are the empty path, a leading or doubled slash, a climb by two dots, a scheme, a
    // query and a space.
    for (const char* path : {"", "/etc/passwd", "../x.json", "history/../../x", "http://elsewhere/x.json", "a//b",
                             "x.json?y=1", "a b.json"})
        EXPECT_FALSE(isPlainPath(path)) << path;
}

}  // namespace
}  // namespace views::chess
