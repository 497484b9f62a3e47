/*
 * Reads sample JSON messages into the chess table records, writes them out again and demands equal
 * JSON, so that reading and writing must agree on the keys. The samples of the first three tests
 * go through `expectWireForm`, which takes the record type as its template argument and parses the
 * text with `json`. The last test covers `TableName`, which finds a table's id under either of two
 * keys. The tests share no state and need no order.
 */
#include "protocol/chess/Invitations.h"
#include "protocol/chess/Lobby.h"
#include "protocol/chess/Match.h"
#include "protocol/chess/Room.h"
#include "protocol/chess/Table.h"

#include <gtest/gtest.h>

namespace protocol::chess {
namespace {

// The result is unwrapped without a check, so a sample has to be well-formed JSON.
base::Json json(const char* text)
{
    return base::Json::parse(text).value();
}

/// A key that the record spells differently is lost in reading, or added in writing.
template <class Record>
void expectWireForm(const char* text)
{
    // Both sides are parsed JSON, so the spacing and line breaks of a sample do not count.
    EXPECT_EQ(base::toJson(base::fromJson<Record>(json(text))), json(text));
}

TEST(ChessTableRecords, DetailsKeepTheirWireForm)
{
    // The guest has only a username where the host has six keys, so an absent value must not be
    // written as null or zero. The bet of 5,000,000,000 does not fit in 32 bits, the password must
    // stay a string to keep its leading zeros, and `betId` is a number in one list and a string in
    // the other.
    expectWireForm<TableDetails>(R"({
        "id": "t1", "version": 12, "number": 7, "status": 4, "bet": 5000000000, "winningMoney": 450, "time": 600,
        "password": "0042", "isMystery": true, "setNumber": 3, "currentSet": 2, "hostWinCount": 1, "guestWinCount": 0,
        "host": {"username": "Lan", "avatar": "004", "money": 900, "level": 2, "remainingTime": 540, "type": 1},
        "guest": {"username": "Minh"}, "viewers": [{"username": "Hoa", "money": 1, "level": 1, "avatar": "000"}],
        "pawns": [{"row": 10, "col": 5, "code": 1, "index": 1, "player": 1, "hidden": false}], "deletedPawns": [],
        "isHostTurn": true, "isPausing": true, "remainingTimeForStep": 20, "timeForOneStep": 90, "noLimitTimeStep": true,
        "nextGameBetList": [{"betId": 1, "amount": 100, "betHost": "Hoa", "betHostAvatar": "000", "betForUser": "Lan"}],
        "currentBetList": [{"betId": "b", "amount": 200, "betHost": "Hoa", "betForUser": "Minh", "betGuest": "Tuan",
                            "betGuestAvatar": "001"}],
        "tournamentMatchId": "m1", "waitingTimeForStartRound": -1, "remainingTimeForKickOf": 30,
        "isHostOnline": true, "isGuestOnline": false})");
}

TEST(ChessTableRecords, TheLobbysMessagesKeepTheirWireForm)
{
    expectWireForm<TableListRequest>(R"({"filtered": 1, "roomType": 2})");
    // One list of viewers mixes a plain string with an empty object, and each must come back in
    // its own shape.
    expectWireForm<TableList>(R"({"othersFilteredAmount": 3, "filteredTables": [{
        "id": 9, "number": 12, "status": 4, "password": "*", "host": {"username": "Lan", "level": 2},
        "guest": {"username": "Minh", "level": 1}, "hostWinCount": 1, "guestWinCount": 2, "viewers": ["Hoa", {}],
        "time": 300, "bet": 500, "isMystery": false, "setNumber": 5, "currentSet": 4}]})");
    // A bet of 0 is a value, not an absent key, and has to be written.
    expectWireForm<CreateTable>(R"({"time": 600, "bet": 0, "isMystery": true, "setNumber": 3, "noLimitTimeStep": true,
                                    "password": "0042", "roomType": 1})");
    expectWireForm<JoinTable>(R"({"tableId": "t1", "password": "0042"})");
    expectWireForm<JoinAnswer>(R"({"role": 3})");
    expectWireForm<Invitation>(R"({"tableId": "t1", "password": "0042", "host": {"username": "Lan"}, "setNumber": 3,
                                   "bet": 500, "isMystery": true, "time": 600})");
}

TEST(ChessTableRecords, TheRoomsMessagesKeepTheirWireForm)
{
    expectWireForm<TimeSync>(R"({"version": 4, "hostRemainingTime": 500, "guestRemainingTime": 480,
                                 "playerInTurn": "Lan", "remainingTimeForStep": 170})");
    expectWireForm<GameFinish>(
        R"({"winner": {"username": "Lan", "money": 1450}, "loser": {"username": "Minh", "money": 0},
        "reason": 4, "state": 5, "winningMoney": 450, "bonus": 9,
        "set": {"breakTime": 10, "kickReason": {"type": 8, "username": "Minh"}}})");
    expectWireForm<RestartQuestion>(R"({"requesterName": "Lan"})");
    expectWireForm<RestartReply>(R"({"tableId": "t1", "allow": false})");
    expectWireForm<GuestKicked>(R"({"guest": "Minh"})");
    expectWireForm<ViewerKicked>(R"({"username": "Hoa", "kicker": "Lan"})");
    expectWireForm<ChatRequest>(R"({"tableId": "t1", "message": "Chào"})");
    expectWireForm<BetOffer>(R"({"tableId": "t1", "amount": 100, "betForUser": "Lan"})");
    expectWireForm<BetTaken>(R"({"betId": 1, "betGuest": "Tuan", "betGuestAvatar": "001"})");
    expectWireForm<ShareEndGame>(R"({"tableId": "t1",
        "player1ChineseChessLevel": 1, "player1Username": "Minh", "player1Avatar": "000",
        "player2ChineseChessLevel": 2, "player2Username": "Lan", "player2Avatar": "004"})");
}

// `tableId` wins over `id` when a message has both: "other" and "t1" give "t1". With neither key
// the message is still read, and its table is empty.
TEST(ChessTableRecords, AMessageNamesItsTableByEitherKey)
{
    EXPECT_EQ(base::fromJson<TableName>(json(R"({"id": "t1"})")).table(), Id("t1"));
    EXPECT_EQ(base::fromJson<TableName>(json(R"({"id": "other", "tableId": "t1"})")).table(), Id("t1"));
    EXPECT_TRUE(base::fromJson<TableName>(json(R"({"username": "Lan"})")).table().empty());
}

}  // namespace
}  // namespace protocol::chess
