/*
 * Feeds a chess room table details that come late, refused or changed, and checks what it takes
 * from them. Each test enters a room through RoomJourney, then loses, refuses or makes up a
 * message, and reads the outcome from the screen, the sounds or the log of requests.
 */
#include "RoomJourney.h"

namespace {

using RoomDetails = RoomJourney;

TEST_F(RoomDetails, AnOfferLostBeforeTheGameComesWithTheTableThatTheRoomAsksFor)
{
    host();
    rival().sitAt(table());
    player("Punter").join(table());
    settle();
    link().loseReceived(TYPE.ADD_A_BET);
    player("Punter").offerBet(500, me);
    settle();
    tapPicture("btn_bet.png");
    EXPECT_FALSE(shows(MUI.BETTING_TITLE_LABEL));

    // Details that change nothing else are not applied, but their bets are taken.
    link().clearLog();
    wait(8s);
    // Only requests tagged FORCE are counted, so the zero leaves room for the ordinary asking that
    // brings the lost bet.
    EXPECT_EQ(refreshes(), 0U);
    tapPicture("btn_bet.png");
    expectText(MUI.WAITING_BET_LABEL);
}

TEST_F(RoomDetails, ATableThatCannotBeHadIsExplainedAndLeft)
{
    const std::pair<protocol::Error, std::string> cases[] = {
        {ERROR.CHINESE_CHESS_TABLE_UNAVAILABLE, MUI.CHINESE_CHESS_TABLE_UNAVAILABLE_LABEL},
        {ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE, MUI.DATABASE_ERROR_LABEL},
    };
    watch();
    for (const auto& [error, text] : cases) {
        refuse(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE, error);
        expectText(text);
        tapText(MUI.DISMISS_BUTTON_LABEL);
        waitScene(SCR_CHINESE_CHESS_LOBBY);
        // The refusal has led to the lobby, so the next case needs the room entered anew.
        visit(table(), SCR_CHINESE_CHESS_VIEWER);
    }
}

TEST_F(RoomDetails, AGuestWhoseTableHasNoGuestLeavesIt)
{
    sitAsGuest();
    auto details = table().details();
    details.guest.reset();
    details.status = GAME_STATUS.NEW;
    answer(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE, base::toJson(details), TAG::FORCE);
    waitScene(SCR_CHINESE_CHESS_LOBBY);
}

TEST_F(RoomDetails, EachTableStartsTheCountOfRestartsAgain)
{
    playAsHost();
    for (int request = 0; request < 2; ++request) {
        chooseFromMenu(MUI.PREF_RESTART);
        tapText(MUI.OK_BUTTON_LABEL);
    }
    answer(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE, base::toJson(table().details()), TAG::FORCE);
    // This is the third request in all but the first since the forced details. The next one
    // therefore counts as the second, within the limit of three, and its question still opens.
    chooseFromMenu(MUI.PREF_RESTART);
    tapText(MUI.OK_BUTTON_LABEL);
    chooseFromMenu(MUI.PREF_RESTART);
    EXPECT_TRUE(shows(MUI.RESTART_LABEL));
}

TEST_F(RoomDetails, TheMovesOfAGameBeforeDoNotSilenceTheReminderToMove)
{
    playAsHost();
    move({{8, 2}, {8, 5}});
    rivalMoves({{4, 1}, {5, 1}});
    resign();
    tapFinishLayer();
    rival().ready();
    const int beeps = phone().sound.timesPlayed("beep.mp3");
    tapText("Start (");
    wait(11s);
    EXPECT_GE(phone().sound.timesPlayed("beep.mp3"), beeps + 2);
}

}  // namespace
