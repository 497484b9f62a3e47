/*
 * Plays chess games over a connection that drops messages, breaks or refuses to come back, and
 * checks that the room catches up with the server by itself. A test usually arms a loss on link(),
 * makes the move or event that runs into it, waits for recoveryTime and then compares the room
 * with the server's table. Losses are armed before the action they are meant for, as a message
 * that has already passed can't be lost.
 */
#include "RoomJourney.h"

namespace {

constexpr auto recoveryTime = 15s;

class RoomOverABadLink : public RoomJourney {
protected:
    void outage(engine::Duration span)
    {
        // Refusing comes before the cut, so that the room can't simply reconnect while the span
        // lasts.
        link().weather = rig::Link::Weather::Refusing;
        link().cut();
        wait(span);
        link().weather = rig::Link::Weather::Clear;
    }

    const protocol::Type moves = TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE;
    const protocol::Type finishes = TYPE.FINISHES_CHINESE_CHESS_TABLE;
};

TEST_F(RoomOverABadLink, TheRefreshAfterAReconnectionDoesNotTakeAMoveBack)
{
    playAsHost();
    // A count this high swallows the repeats too, so the details fetched after the cut still lack
    // the move. Setting it to 0 below lets the next repeat through, and the server then reaches
    // version 1.
    link().loseSent(moves, 1'000);
    move({{8, 2}, {8, 5}});
    link().cut();
    waitUntil([this] { return refreshes() > 0; });
    settle();
    link().loseSent(moves, 0);
    wait(recoveryTime);
    EXPECT_EQ(table().version, 1);
    EXPECT_TRUE(boardAgrees());
}

TEST_F(RoomOverABadLink, ALostMoveIsSentAgainThoughAnEarlierConfirmationCameTwice)
{
    playAsHost();
    link().loseSent(moves);
    move({{8, 2}, {8, 5}});
    // This confirmation does not belong to the lost move. A room that took it as such would stop
    // repeating, and the server would stay at version 0.
    answer(moves);
    wait(recoveryTime);
    EXPECT_EQ(table().version, 1);
}

TEST_F(RoomOverABadLink, TheReplyToOneMoveIsNotPlayedUponAnotherOfTheSameVersion)
{
    playAsHost();
    const auto opening = base::toJson(table().details());
    move({{8, 2}, {8, 5}});
    rivalMoves({{4, 1}, {5, 1}});
    const auto reply = link().received(moves).back();

    // Puts the room back to the opening while the server's table keeps both moves. The next move
    // then has the same version as the first one, so the old reply delivered after it can be told
    // apart only by more than its version.
    answer(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE, opening, TAG::FORCE);
    link().loseSent(moves);
    move({{7, 3}, {6, 3}});
    deliver(reply);
    wait(recoveryTime);
    EXPECT_TRUE(boardAgrees());
}

TEST_F(RoomOverABadLink, AMoveMadeInTimeDoesNotLoseOnTimeForWantOfItsConfirmation)
{
    playAsHost({.time = 1min});
    wait(56s);
    link().loseReceived(moves);
    // About 4 of the 60 seconds are left here. The wait below runs well past them with both the
    // confirmation and the time report lost.
    move({{8, 2}, {8, 5}});
    link().loseReceived(TYPE.SYNC_PLAYING_TIME_IN_CHINESE_CHESS_TABLES);
    wait(recoveryTime);
    EXPECT_TRUE(table().isPlaying());
    EXPECT_TRUE(sent(finishes).empty()) << "nor reports a loss while the move awaits its confirmation";
}

TEST_F(RoomOverABadLink, AnEmptyPieDoesNotEndTheLastSecondsOfTheTotalTime)
{
    playAsHost({.time = 1min});
    waitUntil([this] { return !table().isPlaying() || table().timeLeftForMove() < 1500ms; }, 1min);
    EXPECT_TRUE(table().isPlaying());
}

TEST_F(RoomOverABadLink, ATimeUpDuringAnOutageIsReportedAfterIt)
{
    playAsHost({.time = 1min});
    wait(55s);
    // The minute ends about 5 seconds into these 8, when nothing can be sent.
    outage(8s);
    wait(recoveryTime);
    EXPECT_TRUE(showsPicture("timeup_en.png"));
}

TEST_F(RoomOverABadLink, ALostReportOfAMateIsRepeated)
{
    playAsGuest();
    link().loseSent(finishes);
    getMatedAsGuest();
    wait(recoveryTime);
    EXPECT_TRUE(showsPicture("checkmated_en.png"));
    // The lost report counts as sent, so 2 means one repeat.
    EXPECT_EQ(sent(finishes).size(), 2U);
}

TEST_F(RoomOverABadLink, TheHostCatchesUpWithALostReadyALostStartAndALostEnd)
{
    host();
    rival().sitAt(table());
    link().loseReceived(TYPE.GUEST_READY_IN_CHINESE_CHESS_TABLE);
    rival().ready();
    waitText("Start (", recoveryTime);

    link().loseReceived(TYPE.HOST_START_CHINESE_CHESS_TABLE);
    tapText("Start (");
    wait(recoveryTime);
    move({{8, 2}, {8, 5}});
    EXPECT_EQ(table().version, 1);

    link().loseReceived(finishes);
    // With the profile update lost as well, the won ruby must reach the user in some other way.
    link().loseReceived(TYPE.PROFILE_UPDATED);
    rival().resign();
    wait(recoveryTime);
    EXPECT_TRUE(boardAgrees());
    EXPECT_EQ(global().user.money, 10'450);
}

TEST_F(RoomOverABadLink, AGuestWhoMissedTheStartGetsToPlay)
{
    // Armed before playAsGuest(), since the start happens inside it.
    link().loseReceived(TYPE.HOST_START_CHINESE_CHESS_TABLE);
    playAsGuest();
    rivalMoves({{8, 2}, {8, 5}});
    wait(recoveryTime);
    move({{4, 1}, {5, 1}});
    EXPECT_EQ(table().version, 2);
}

TEST_F(RoomOverABadLink, ARoomWhoseFirstDetailsAreLostAsksAgain)
{
    link().loseReceived(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE);
    watch();
    wait(recoveryTime);
    EXPECT_TRUE(boardAgrees());
}

TEST_F(RoomOverABadLink, AResultOutlastsAReconnectionUntilTheUserGoesOn)
{
    playAsHost();
    rival().resign();
    settle();
    link().cut();
    wait(recoveryTime);
    EXPECT_TRUE(showsPicture("win_en.png"));
    tapFinishLayer();
    expectText(MUI.WAIT_BUTTON_LABEL);
}

TEST_F(RoomOverABadLink, AViewerWhoSleptThroughTwoGamesSeesTheResultOfTheSecond)
{
    watch();
    suspend();
    // Rival loses the first game and Other the second. The winner's picture must therefore stand
    // lower on the screen, at Rival's side; the result of the first game would put it the other
    // way round.
    for (HousePlayer* loser : {&rival(), &player("Other")}) {
        player("Other").ready();
        rival().start();
        loser->resign();
    }
    resume();
    wait(recoveryTime);
    EXPECT_GT(boxOfPicture("win_en.png").y, boxOfPicture("resigned_en.png").y);
}

TEST_F(RoomOverABadLink, ARoomThatMissesAllOfTheLastGameOfAMatchLeavesTheBreak)
{
    playAsGuest({.time = 10min, .bet = 500, .setNumber = 2});
    rival().resign();
    settle();
    outage(11s);
    // Resigning at once, with no wait after the outage, ends the second game before the room has
    // had time to return.
    rival().resign();
    waitText("Ready (", recoveryTime);
    // Two wins of 450 each on top of 10'000.
    EXPECT_EQ(global().user.money, 10'900);
}

TEST_F(RoomOverABadLink, RubyWonDuringASuspensionOutlastsTheRecordsThatAreReadAfterIt)
{
    playAsHost();
    link().cut();
    settle();
    suspend();
    wait(10s);
    rival().resign();
    settle();
    resume();
    wait(recoveryTime);
    EXPECT_EQ(global().user.money, 10'450);
}

TEST_F(RoomOverABadLink, AConnectionWhoseHandshakeGotStuckIsReplaced)
{
    playAsGuest();
    link().loseReceived(TYPE.REQUEST_TOKEN);
    link().cut();
    wait(20s);
    rivalMoves({{8, 2}, {8, 5}});
    // No recovery time follows the move, so a working connection must already be in place.
    EXPECT_TRUE(boardAgrees());
}

}  // namespace
