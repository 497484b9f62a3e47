/*
 * Plays moves between the user and house players while messages are lost, refused, late or made
 * up, and checks that the room and the server come to the same position. The table's version runs
 * through these tests: it rises by one with each move, and so gives away a gap or a repeat.
 * boardAgrees() compares the screen with the server's pieces, while sent() and refreshes() tell
 * how the room got there.
 */
#include "RoomJourney.h"
#include "protocol/chess/BoardReports.h"
#include "protocol/chess/Match.h"

namespace {

using namespace protocol::chess;
using RoomMoves = RoomJourney;

TEST_F(RoomMoves, AMoveThatIsLostEitherWayIsSentAgainAndAppliedOnce)
{
    const auto moves = TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE;
    playAsHost();
    // The first message never reaches the server; the second does, but its answer is lost; the
    // third is answered. The last carries the same data as the first, and the version stays at 1.
    link().loseSent(moves);
    link().loseReceived(moves);
    move({{8, 2}, {8, 5}});
    wait(4s);
    EXPECT_EQ(sent(moves).size(), 1U);
    EXPECT_EQ(table().version, 0);

    wait(1s);
    EXPECT_EQ(sent(moves).size(), 2U);
    wait(30s);
    ASSERT_EQ(sent(moves).size(), 3U);
    EXPECT_EQ(sent(moves).front().data, sent(moves).back().data);
    EXPECT_EQ(table().version, 1);
    EXPECT_EQ(rival().heard(moves).size(), 1U);

    rivalMoves({{4, 1}, {5, 1}});
    EXPECT_TRUE(boardAgrees());
    EXPECT_EQ(refreshes(), 0U);
}

TEST_F(RoomMoves, TheHighestVersionHasNoNext)
{
    playAsGuest();
    TableDetails details = table().details();
    // The next move would need a version one above the largest int, so the room does not apply it.
    details.version = std::numeric_limits<int>::max();
    answer(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE, base::toJson(details));

    rivalMoves({{8, 2}, {8, 5}});
    EXPECT_FALSE(boardAgrees());
}

TEST_F(RoomMoves, AConfirmationAfterTheReplyLeavesTheTurnWithTheUser)
{
    const auto moves = TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE;
    playAsHost({.time = 1min});
    link().loseReceived(moves);
    move({{8, 2}, {8, 5}});
    rivalMoves({{4, 1}, {5, 1}});
    // Rival's reply has already shown that the move arrived. This late answer must not hand the
    // turn back to Rival, or the user's own time-up would go unreported.
    answer(moves);

    // Only a room that knows whose turn it is reports the time-up.
    wait(61s);
    EXPECT_EQ(sent(moves).size(), 1U);
    ASSERT_EQ(sent(TYPE.FINISHES_CHINESE_CHESS_TABLE).size(), 1U);
    EXPECT_EQ(lastSent(TYPE.FINISHES_CHINESE_CHESS_TABLE).dataAs<FinishRequest>().reason, GAME_DATA.TIME_UP);
}

TEST_F(RoomMoves, AfterALostMoveTheNextIsDroppedAndTheTimeReportBringsOneRefresh)
{
    watch();
    player("Other").ready();
    rival().start();
    settle();
    link().clearLog();

    link().loseReceived(TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE);
    rival().play({{8, 2}, {8, 5}});
    player("Other").play({{4, 1}, {5, 1}});
    settle();
    EXPECT_FALSE(boardAgrees());
    EXPECT_EQ(refreshes(), 0U);

    wait(20s);
    EXPECT_TRUE(boardAgrees());
    EXPECT_EQ(refreshes(), 1U);
}

TEST_F(RoomMoves, TheGameGoesOnAfterTheConnectionIsCut)
{
    playAsGuest();
    link().cut();
    rival().play({{8, 2}, {8, 5}});
    wait(10s);
    EXPECT_TRUE(boardAgrees());

    link().cut();
    move({{4, 1}, {5, 1}});
    wait(10s);
    EXPECT_TRUE(boardAgrees());
    if (table().version == 1)  // The refresh came before the move went out again, and took it back.
        move({{4, 1}, {5, 1}});

    rivalMoves({{8, 5}, {4, 5}});
    EXPECT_EQ(table().version, 3);
    EXPECT_TRUE(boardAgrees());
}

TEST_F(RoomMoves, AHostWhoMissesTheReplyAndTheConfirmationCatchesUp)
{
    playAsHost();
    // Two losses take both the answer to the user's move and Rival's reply, which would have
    // confirmed it as well.
    link().loseReceived(TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE, 2);
    move({{8, 2}, {8, 5}});
    rivalMoves({{4, 1}, {5, 1}});
    wait(12s);
    EXPECT_EQ(refreshes(), 1U);
    move({{8, 5}, {4, 5}});
    EXPECT_EQ(table().version, 3);
    EXPECT_TRUE(boardAgrees());
}

TEST_F(RoomMoves, OnlyARefusalThatShowsDisagreementTakesTheMoveBack)
{
    const auto moves = TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE;
    playAsHost();
    // With every move lost the server stays at version 0, so the board agrees at the end only if
    // the room has taken its move back.
    link().loseSent(moves, 100);
    move({{8, 2}, {8, 5}});
    refuse(moves, ERROR.WRONG_ROLE);
    wait(5s);
    EXPECT_EQ(sent(moves).size(), 2U);

    refuse(moves, ERROR.OUT_OF_DATED_CHINESE_CHESS_TABLE_VERSION);
    wait(20s);
    EXPECT_EQ(sent(moves).size(), 2U);
    EXPECT_TRUE(boardAgrees());
}

TEST_F(RoomMoves, AMatedGuestReportsTheLoss)
{
    playAsGuest();
    getMatedAsGuest();

    expectPicture("checkmated_en.png");
    ASSERT_EQ(sent(TYPE.FINISHES_CHINESE_CHESS_TABLE).size(), 1U);
    EXPECT_EQ(global().user.money, 9'500);
}

TEST_F(RoomMoves, AHostWhoMatesReportsNothing)
{
    playAsHost();
    move({{8, 2}, {8, 5}});
    rivalMoves({{4, 1}, {5, 1}});
    move({{8, 5}, {4, 5}});
    rivalMoves({{5, 1}, {6, 1}});
    move({{8, 8}, {6, 8}});
    rivalMoves({{4, 9}, {5, 9}});
    move({{6, 8}, {6, 5}});

    expectPicture("checkmated_en.png");
    // The moves are those of getMatedAsGuest() from the other seat. The loser reports the mate, so
    // here that falls to Rival.
    EXPECT_TRUE(sent(TYPE.FINISHES_CHINESE_CHESS_TABLE).empty());
    EXPECT_EQ(global().user.money, 10'450);
}

TEST_F(RoomMoves, ACaptureOfAFaceDownPieceNamesBothIdentitiesAndSurvivesARebuild)
{
    playAsHost({.time = 10min, .bet = 500, .isMystery = true});
    // The piece on 8,2 goes as a cannon does: it jumps the one on 3,2 and takes the one on 1,2.
    move({{8, 2}, {1, 2}});
    const auto record = lastSent(TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE).dataAs<MoveRecord>();
    ASSERT_TRUE(record.openChess && record.deletedChess);
    const std::string captured = record.deletedChess->name + ".png";
    EXPECT_TRUE(boardAgrees());
    EXPECT_TRUE(showsPicture(captured));

    answer(TYPE.RESUME_CHINESE_CHESS_TABLE);
    settle();
    EXPECT_EQ(refreshes(), 1U);
    EXPECT_TRUE(boardAgrees());
    EXPECT_TRUE(showsPicture(captured));
}

/// A soldier's move of three squares, as the next of the table.
MoveRecord impossibleMove(const local_server::chess::Table& table)
{
    using namespace rules::chess;
    // The board only serves to make a well-formed record from a legal move; picking the lowest
    // number keeps any draw in it the same each time.
    Game board(Viewpoint::player(rules::Seat::Host), table.position.setup(), [](int low, int) { return low; });
    auto record = toWire(board.play({{7, 1}, {6, 1}}).record);
    // Three squares on from row 7 is row 4, so the two changed fields agree with each other and
    // only the length of the step is wrong.
    record.move = 3;
    record.step.nextRow = 4;
    record.tableId = table.id;
    record.version = table.version + 1;
    return record;
}

TEST_F(RoomMoves, APlayerReportsAnImpossibleMoveAndRefreshes)
{
    playAsGuest();
    // The message is pushed without being played, so the table's version stays put and Rival's
    // real move below can use the same number.
    table().push(TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE, impossibleMove(table()));
    settle();
    EXPECT_EQ(sent(TYPE.REPORT_HACKED_MOVE).size(), 1U);
    EXPECT_EQ(refreshes(), 1U);
    rivalMoves({{8, 2}, {8, 5}});
    EXPECT_TRUE(boardAgrees());
}

TEST_F(RoomMoves, AViewerOnlyRefreshesAfterAnImpossibleMove)
{
    watch();
    table().push(TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE, impossibleMove(table()));
    settle();
    EXPECT_TRUE(sent(TYPE.REPORT_HACKED_MOVE).empty());
    EXPECT_EQ(refreshes(), 1U);
}

TEST_F(RoomMoves, AnotherTablesMessagesChangeNothing)
{
    playAsHost();
    auto other = player("Other").host()->details();
    // If the room took this for its own table, the user's next move would follow on from 99
    // instead of 0.
    other.version = 99;
    answer(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE, base::toJson(other), TAG::FORCE);
    push(GROUP.CHINESE_CHESS, TYPE.HOST_JOINS_TOURNAMENT_TABLE, other);
    push(GROUP.CHINESE_CHESS, TYPE.KILL_CHINESE_CHESS_TABLE, TableRequest{other.id});

    EXPECT_FALSE(shows("Other"));
    move({{8, 2}, {8, 5}});
    EXPECT_EQ(table().version, 1);
}

TEST_F(RoomMoves, APresencePushDoesNotHideAMissedMove)
{
    playAsGuest();
    link().loseReceived(TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE);
    rivalMoves({{8, 2}, {8, 5}});
    // These details already hold version 1. If the room took over the number without the pieces,
    // the lost move would no longer show as a gap.
    table().push(TYPE.HOST_JOINS_TOURNAMENT_TABLE, table().details());
    wait(6s);
    EXPECT_TRUE(boardAgrees());
}

TEST_F(RoomMoves, APauseStopsTheClocksUntilTheGameIsResumed)
{
    playAsHost({.time = 1min});
    console("pause " + std::to_string(table().number));
    expectText(MUI.CHINESE_TABLE_IS_PAUSED);
    // This is longer than the user's whole minute, so a clock that ran on would have led to a
    // report.
    wait(70s);
    EXPECT_TRUE(sent(TYPE.FINISHES_CHINESE_CHESS_TABLE).empty());

    console("resume " + std::to_string(table().number));
    expectNoText(MUI.CHINESE_TABLE_IS_PAUSED);
    settle();
    move({{8, 2}, {8, 5}});
    EXPECT_EQ(table().version, 1);
}

TEST_F(RoomMoves, TheUserIsRemindedToMoveUntilTheyDo)
{
    playAsHost();
    const int beeps = phone().sound.timesPlayed("beep.mp3");
    wait(20s);
    EXPECT_EQ(phone().sound.timesPlayed("beep.mp3"), beeps + 2);
    EXPECT_EQ(phone().device.vibrations, beeps + 2);

    move({{8, 2}, {8, 5}});
    wait(20s);
    EXPECT_EQ(phone().sound.timesPlayed("beep.mp3"), beeps + 2);
}

}  // namespace
