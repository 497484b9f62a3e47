/*
 * Checks the conversions between the chess records of the wire and the types of the rules. Moves
 * go both ways through toWire and toRules, and lists of pawns become a setup and then a grid. Bad
 * input has to yield nothing or be left out, not fail.
 */
#include "base/Record.h"
#include "protocol/chess/MoveRecord.h"
#include "protocol/chess/Pawn.h"

#include <gtest/gtest.h>

namespace protocol::chess {
namespace {

using namespace rules::chess;
using rules::Seat;

base::Json json(const char* text)
{
    return base::Json::parse(text).value();
}

TEST(ChessRecords, AMoveKeepsItsWireForm)
{
    // The meaning of "move" depends on the direction. Sideways it is the column reached, 5 for
    // column 8 to 5; forward and backward it is the number of rows, 3 for row 5 to 8 and 7 for row
    // 8 to 1. The mover of the last case is player 1, so Party::Mover is written as red and
    // Party::Opponent as blue.
    const struct {
        rules::chess::MoveRecord move;
        const char* wire;
    } cases[]{
        {{Seat::Guest, {Kind::Cannon, 1}, false, {Direction::Sideways, 5}, {{3, 8}, {3, 5}}},
         R"({"player": 2, "code": 5, "index": 1, "hidden": false, "direction": "-", "move": 5,
             "step": {"row": 3, "col": 8, "nextRow": 3, "nextCol": 5}, "tableId": "t1", "version": 7})"},
        {{Seat::Host, {Kind::Chariot, 2}, false, {Direction::Backward, 3}, {{5, 9}, {8, 9}}},
         R"({"player": 1, "code": 4, "index": 2, "hidden": false, "direction": "/", "move": 3,
             "step": {"row": 5, "col": 9, "nextRow": 8, "nextCol": 9}, "tableId": "t1", "version": 7})"},
        {{.player = Seat::Host,
          .piece = {Kind::Cannon, 1},
          .hidden = true,
          .notation = {Direction::Forward, 7},
          .step = {{8, 2}, {1, 2}},
          .openChess = Claim{Party::Mover, {Kind::Horse, 2}},
          .deletedChess = Claim{Party::Opponent, {Kind::Soldier, 5}}},
         R"({"player": 1, "code": 5, "index": 1, "hidden": true, "direction": ".", "move": 7,
             "step": {"row": 8, "col": 2, "nextRow": 1, "nextCol": 2}, "tableId": "t1", "version": 7,
             "openChess": {"name": "redhorse", "index": 2, "code": 6},
             "deletedChess": {"name": "bluesoldier", "index": 5, "code": 7}})"},
    };
    for (const auto& [move, wire] : cases) {
        MoveRecord record = toWire(move);
        // A move of the rules knows neither table nor version, so they are added after toWire.
        record.tableId = Id("t1");
        record.version = 7;
        EXPECT_EQ(base::toJson(record), json(wire));
        EXPECT_EQ(toRules(base::fromJson<MoveRecord>(json(wire))), move) << wire;
    }
}

TEST(ChessRecords, NonsenseNamesNoPiece)
{
    // In turn: no player, a player other than 1 and 2, and an unknown code.
    for (const char* wire : {R"({"code": 4})", R"({"player": 3, "code": 4})", R"({"player": 1, "code": 8})"})
        EXPECT_FALSE(toRules(base::fromJson<MoveRecord>(json(wire)))) << wire;
    // A name needs both a colour and a piece that exists, and a general cannot be hidden.
    for (const char* name : {"", "red", "horse", "reddragon", "redgeneral"})
        EXPECT_FALSE(canBeHidden(toRules(Identity{name, 1, 6}).identity)) << name;
}

TEST(ChessRecords, ABoardIsBuiltFromTheValidPawnsOnly)
{
    // Only the first pawn is valid. The others have a row past 10, a row so low that arithmetic on
    // it could overflow, an unknown code and an unknown player.
    const auto pawns = base::fromJson<std::vector<Pawn>>(json(R"([
        {"row": 10, "col": 1, "code": 4, "index": 2, "player": 1},
        {"row": 11, "col": 1, "code": 4, "index": 1, "player": 1},
        {"row": -2147483648, "col": 0, "code": 4, "index": 1, "player": 1},
        {"row": 5, "col": 5, "code": 0, "index": 1, "player": 1},
        {"row": 5, "col": 6, "code": 4, "index": 1, "player": 3}])"));
    const auto deleted = base::fromJson<std::vector<Pawn>>(json(R"([{"code": 6, "player": 2, "hidden": true}])"));
    const auto setup = toSetup(true, pawns, deleted);

    Grid expected(Variant::Mystery);
    // The guest sees the board turned round: row 10, column 1 becomes row 11 - 10 = 1, column 10 -
    // 1 = 9, and player 1's piece is at the top.
    expected[{1, 9}] = Piece{.kind = Kind::Chariot, .side = Side::Top, .hidden = false, .index = 2};
    EXPECT_EQ(gridOf(setup, Viewpoint::player(Seat::Guest)), expected);
    EXPECT_EQ(setup.deletedPawns.size(), 1U);
    // "hidden" was absent from the pawn that was read and is written as false.
    EXPECT_EQ(base::toJson(toWire(setup.pawns.front())),
              json(R"({"row": 10, "col": 1, "code": 4, "index": 2, "player": 1, "hidden": false})"));
}

}  // namespace
}  // namespace protocol::chess
