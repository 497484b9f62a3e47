/*
 * Plays games to their end and checks the result shown, the Ruby paid, who reports the end and
 * where closing the result leads. Some tests let the local server end the game by a resignation, a
 * time-up or a draw; others hand the room a GameFinish made by the test, which reaches an ending
 * without playing it out. playAsHost() and playAsGuest() clear the log of messages, so the counts
 * cover the game alone.
 */
#include "RoomJourney.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "protocol/chess/Match.h"

#include <algorithm>

namespace {

using namespace protocol::chess;
using RoomGameEnd = RoomJourney;

TEST_F(RoomGameEnd, AtALockedTableEachResignsOnceAndTheRubyFollows)
{
    playAsHost({.time = 10min, .bet = 500, .password = "1234"});
    EXPECT_TRUE(phone().device.keptAwake);
    move({{8, 2}, {8, 5}});
    rivalMoves({{4, 1}, {5, 1}});
    EXPECT_TRUE(boardAgrees());

    resign();
    expectPicture("resigned_en.png");
    // Each picture lies on its player's side of the board. The user's side has the greater y, so
    // the order turns round when Rival resigns below.
    EXPECT_GT(boxOfPicture("resigned_en.png").y, boxOfPicture("win_en.png").y);
    EXPECT_EQ(global().user.money, 9'500);
    // The loser pays the whole stake of 500, but the winner gets only 450: 10,000 - 500 = 9,500
    // and 10,000 + 450 = 10,450. The user's win in the second game then gives 9,500 + 450 = 9,950.
    EXPECT_EQ(rival().account().money, 10'450);

    tapFinishLayer();
    expectText(MUI.WAIT_BUTTON_LABEL);
    EXPECT_TRUE(boardAgrees());

    rival().ready();
    tapText("Start (");
    settle();
    rival().resign();
    expectPicture("resigned_en.png");
    EXPECT_LT(boxOfPicture("resigned_en.png").y, boxOfPicture("win_en.png").y);
    EXPECT_EQ(global().user.money, 9'950);
    EXPECT_EQ(account(me).money, 9'950);
}

TEST_F(RoomGameEnd, AMatchGoesOnThroughARefusedRestartATimeUpAndTheBreaks)
{
    playAsGuest({.time = 1min, .bet = 500, .setNumber = 3});
    rival().askForRestart();
    tapText(MUI.NO_BUTTON_LABEL);
    settle();
    EXPECT_TRUE(table().isPlaying());

    rivalMoves({{8, 2}, {8, 5}});
    // Rival has moved, so it is the user's minute that runs out; 62 seconds leave a little over
    // for the answer.
    waitText(MUI.NEWGAME_MUTIL_SET_WARNING_LABEL, 62s);
    EXPECT_TRUE(showsPicture("timeup_en.png"));

    // The finished board lies open during the break.
    tapText(MUI.CLOSE_BUTTON_LABEL);
    move({{4, 1}, {5, 1}});
    EXPECT_TRUE(sent(TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE).empty());

    wait(11s);
    EXPECT_EQ(table().currentSet, 2);
    move({{4, 1}, {5, 1}});
    rivalMoves({{8, 2}, {8, 5}});
    EXPECT_TRUE(boardAgrees());

    rival().resign();
    wait(11s);
    EXPECT_EQ(table().currentSet, 3);
    rivalMoves({{7, 1}, {6, 1}});
    EXPECT_TRUE(boardAgrees());
    EXPECT_EQ(sent(TYPE.FINISHES_CHINESE_CHESS_TABLE).size(), 1U);
    EXPECT_EQ(global().user.money, 9'950);
}

TEST_F(RoomGameEnd, TheHostOfAMatchIsGivenEachNextGame)
{
    playAsHost({.time = 10min, .bet = 500, .setNumber = 3});
    resign();
    wait(11s);
    // The user lost as host and the guest opens this game. The user loses again and yet opens the
    // third, so the first move goes by turns and not by the result.
    rivalMoves({{4, 1}, {5, 1}});
    EXPECT_TRUE(boardAgrees());

    resign();
    wait(11s);
    move({{8, 2}, {8, 5}});
    EXPECT_EQ(table().currentSet, 3);
    EXPECT_EQ(table().turn, rules::Seat::Guest);
    press(engine::Key::Back);
    expectText(MUI.WARNING_MULTISET_GAME_LABEL);
}

TEST_F(RoomGameEnd, AViewerIsShownAnAgreedDrawAndTheResultFromTheHostsSide)
{
    watch();
    player("Other").ready();
    rival().start();
    rival().askForRestart();
    settle();
    player("Other").replyToRestart(true);
    // A viewer sees the agreed restart as a draw, while a host who asked for it just gets his
    // board set up again.
    expectPicture("draw2_en.png");
    tapText(MUI.CLOSE_BUTTON_LABEL);

    player("Other").ready();
    rival().start();
    settle();
    rival().resign();
    expectPicture("resigned_en.png");
    EXPECT_GT(boxOfPicture("resigned_en.png").y, boxOfPicture("win_en.png").y);
}

TEST_F(RoomGameEnd, TheOpponentsTimeUpIsHisToReport)
{
    // With Rival silent about his own loss nothing else ends the game, so a report by the user
    // would show up in the log.
    rival().habits.reportsLoss = false;
    playAsGuest({.time = 1min});
    wait(70s);
    EXPECT_TRUE(sent(TYPE.FINISHES_CHINESE_CHESS_TABLE).empty());
}

TEST_F(RoomGameEnd, NeverRefusesEveryRestartOfTheGameUnasked)
{
    playAsHost();
    rival().askForRestart();
    tapText(MUI.NEVER_BUTTON_LABEL);
    settle();
    rival().askForRestart();
    settle();
    EXPECT_FALSE(shows(MUI.NEVER_BUTTON_LABEL));
    const auto replies = sent(TYPE.RESTARTING_CONFIRMATION_FOR_CHINESE_CHESS_TABLE);
    ASSERT_EQ(replies.size(), 2U);
    EXPECT_FALSE(replies.back().dataAs<RestartReply>().allow);
}

TEST_F(RoomGameEnd, ThreeRestartsMayBeAskedForAndAnAgreedOneResetsTheBoard)
{
    playAsHost();
    move({{8, 2}, {8, 5}});
    for (int request = 0; request < 3; ++request) {
        chooseFromMenu(MUI.PREF_RESTART);
        tapText(MUI.OK_BUTTON_LABEL);
    }
    // After three requests the row can still be tapped, but no question opens and no fourth
    // request is sent.
    chooseFromMenu(MUI.PREF_RESTART);
    EXPECT_FALSE(shows(MUI.RESTART_LABEL));
    EXPECT_EQ(sent(TYPE.REQUEST_TO_RESTART_CHINESE_CHESS_TABLE).size(), 3U);

    rival().replyToRestart(true);
    settle();
    EXPECT_FALSE(showsPicture("draw2_en.png"));
    EXPECT_TRUE(boardAgrees());

    rival().ready();
    tapText("Start (");
    settle();
    console("draw " + std::to_string(table().number));
    expectPicture("draw3_en.png");
    tapText(MUI.CLOSE_BUTTON_LABEL);
    expectText(MUI.WAIT_BUTTON_LABEL);
}

TEST_F(RoomGameEnd, AMoveThatCrossesTheEndLeavesTheResultShowing)
{
    playAsHost();
    // This is longer than the 600 ms for which move() settles, so Rival resigns while the user's
    // move is still under way.
    link().latency = 800ms;
    move({{8, 2}, {8, 5}});
    rival().resign();
    wait(12s);
    EXPECT_TRUE(showsPicture("win_en.png"));
}

TEST_F(RoomGameEnd, ALosingHostWhoseGuestIsPutOutGetsThePlainResult)
{
    playAsHost();
    // The kick reason names the guest and not the losing user, so he is offered no other seat, and
    // closing the result only asks for the table again.
    const GameFinish finish{.winner = Player{"Rival"},
                            .loser = Player{me},
                            .reason = GAME_DATA.RESIGNED,
                            .set = {.kickReason = KickReason{GAME_DATA.UNQUALIFIED_SET_GAME, "Rival"}}};
    answer(TYPE.FINISHES_CHINESE_CHESS_TABLE, base::toJson(finish));
    expectPicture("resigned_en.png");
    tapFinishLayer();
    EXPECT_EQ(refreshes(), 1U);
}

TEST_F(RoomGameEnd, AResultIsNotSharedWhileASeatIsEmpty)
{
    host();
    answer(TYPE.FINISHES_CHINESE_CHESS_TABLE,
           base::toJson(GameFinish{.winner = Player{me}, .loser = Player{"Rival"}, .reason = GAME_DATA.RESIGNED}));
    tapText(MUI.SHARE_BUTTON_LABEL);
    EXPECT_FALSE(shows(MUI.SHARE_BUTTON_LABEL));
    EXPECT_TRUE(sent(TYPE.SHARE_END_GAME).empty());
}

TEST_F(RoomGameEnd, AFinishWithoutAWinnerOnlyRefreshes)
{
    playAsHost();
    push(GROUP.CHINESE_CHESS, TYPE.FINISHES_CHINESE_CHESS_TABLE, GameFinish{.state = GAME_STATUS.FINISHED});
    EXPECT_FALSE(showsPicture("win_en.png"));
    settle();
    EXPECT_EQ(refreshes(), 1U);
}

TEST_F(RoomGameEnd, TheResultShowsTheStakeThatTheGuestAgreedTo)
{
    sitAsGuest();
    rival().changeStake(2'000);
    expectText("Play for 2K");
    rival().changeStake(1'000);
    tapText("Play for 1K");
    EXPECT_FALSE(shows("Play for 2K"));
    tapText("Ready (1K");
    settle();
    rival().start();
    settle();
    resign();
    EXPECT_EQ(global().user.money, 9'000);
    expectText("1K");
    // Whole texts are compared, so a longer amount that has 500 in it does not count.
    EXPECT_EQ(std::ranges::count(texts(), "500"), 0);
}

TEST_F(RoomGameEnd, AGuestWhoseHostQuitsTheGameBecomesHost)
{
    playAsGuest();
    rival().leave();
    expectPicture("opponentleft_en.png");
    tapFinishLayer();
    waitScene(SCR_CHINESE_CHESS_HOST);
    expectText(MUI.INVITE_BUTTON_LABEL);
    EXPECT_TRUE(sent(TYPE.EXITS_CHINESE_CHESS_TABLE).empty());
}

TEST_F(RoomGameEnd, AGuestWhoseHostCannotPayAgainMayBecomeHost)
{
    // 700 pays the stake of 500 once but not twice, as only 200 are left.
    rival().account().money = 700;
    playAsGuest();
    rival().resign();
    settle();
    tapFinishLayer();
    expectText(MUI.SUGGEST_GUEST_SWITCH_TO_HOST_WHEN_HOST_NOT_ENOUGH_RUBY);
    tapText(MUI.OK_BUTTON_LABEL);
    waitScene(SCR_CHINESE_CHESS_HOST);
}

TEST_F(RoomGameEnd, AHostWhoCannotPayAgainMayWatchAndKeepsHisOwnBalance)
{
    account(me).money = 700;
    playAsHost();
    resign();
    tapFinishLayer();
    tapText(MUI.OK_BUTTON_LABEL);
    waitScene(SCR_CHINESE_CHESS_VIEWER);
    tapText(MUI.JOIN_BUTTON_LABEL);
    expectText(MUI.USER_DOES_NOT_HAVE_ENOUGH_MONEY_FOR_BET_LABEL);
    EXPECT_EQ(global().user.money, 200);
}

/// Where closing the result leads.
enum class Lead { NextGame, HostsSeat, OfferOfHostsSeat, OfferOfViewersSeat };

/// A game that ends with the user in a seat, and what the result then offers him.
struct Ending {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from row to row.
    const char* name;
    bool isGuest;
    bool isOwnReport;  ///< The user lost, and this is the answer to his report.
    bool canSwitch;    ///< The server may move players between seats.
    // Whom the kick reason names. With Nobody the finish carries no kick reason, and `kick` is not
    // read.
    enum { Nobody, User, Opponent } putOut;
    // Makes QUIT the reason of the finish instead of RESIGNED. The row HostsWinWhenTheGuestQuits
    // sets it for a guest who quits as well.
    bool hostQuit;
    Lead lead;
    enum { ForMoney, ForAnotherReason } kick;  ///< Why the player named is put out.
};

// Lets GoogleTest print a failing row by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Ending& ending)
{
    return out << ending.name;
}

// Without canSwitch the next game follows in the same room. With it, a user who lost and is
// himself put out for money is offered a viewer's seat, as host or as guest. A guest who won is
// offered the host's seat if the host is put out for money, and gets it unasked if the host quit.
// The money goes before the quitting: GuestsWinPuttingTheHostOut has both and leads to the offer,
// while GuestsWinWithAnotherKick leads straight to the seat.
class RoomRoleSuggestion : public RoomJourney, public testing::WithParamInterface<Ending> {};

TEST_P(RoomRoleSuggestion, FollowsTheEndOfTheGame)
{
    const Ending& ending = GetParam();
    ending.isGuest ? playAsGuest() : playAsHost();
    global().cookies.isActiveSwitchRole = ending.canSwitch;

    Player user{me};
    Player opponent{"Rival"};
    GameFinish finish{.winner = ending.isOwnReport ? opponent : user,
                      .loser = ending.isOwnReport ? user : opponent,
                      .reason = ending.hostQuit ? GAME_DATA.QUIT : GAME_DATA.RESIGNED,
                      .state = GAME_STATUS.FINISHED};
    if (ending.putOut != Ending::Nobody)
        finish.set.kickReason =
            KickReason{ending.kick == Ending::ForMoney ? GAME_DATA.UNQUALIFIED_SET_GAME : GAME_DATA.KICK_QUEST,
                       ending.putOut == Ending::User ? user.username : opponent.username};
    // The end of a game reaches the loser as the answer to his report and the winner as a push, so
    // the rows try both ways in.
    if (ending.isOwnReport)
        answer(TYPE.FINISHES_CHINESE_CHESS_TABLE, base::toJson(finish));
    else
        push(GROUP.CHINESE_CHESS, TYPE.FINISHES_CHINESE_CHESS_TABLE, finish);
    expectPicture(ending.isOwnReport ? "resigned_en.png" : "win_en.png");
    const engine::Scene* room = engine::runtime().scenes().screen();
    tapFinishLayer();

    switch (ending.lead) {
    case Lead::NextGame:
        EXPECT_EQ(refreshes(), 1U);
        EXPECT_EQ(engine::runtime().scenes().screen(), room) << "the same room goes on";
        break;
    case Lead::HostsSeat: waitScene(SCR_CHINESE_CHESS_HOST); break;
    case Lead::OfferOfHostsSeat: expectText(MUI.SUGGEST_GUEST_SWITCH_TO_HOST_WHEN_HOST_NOT_ENOUGH_RUBY); break;
    case Lead::OfferOfViewersSeat: expectText(MUI.SUGGEST_SWITCH_ROLE_TO_VIEWER); break;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Endings, RoomRoleSuggestion, testing::Values(
    //     name                               guest  own    switch putOut            quit   lead                      kick
    Ending{"OwnLossWithoutSwitching",         false, true,  false, Ending::User,     false, Lead::NextGame,           Ending::ForMoney},
    Ending{"HostsOwnLoss",                    false, true,  true,  Ending::Nobody,   false, Lead::NextGame,           Ending::ForMoney},
    Ending{"HostsOwnLossPuttingHimOut",       false, true,  true,  Ending::User,     false, Lead::OfferOfViewersSeat, Ending::ForMoney},
    Ending{"GuestsOwnLossPuttingHimOut",      true,  true,  true,  Ending::User,     false, Lead::OfferOfViewersSeat, Ending::ForMoney},
    Ending{"GuestsOwnLossPuttingTheHostOut",  true,  true,  true,  Ending::Opponent, false, Lead::NextGame,           Ending::ForMoney},
    Ending{"HostsWinWhenTheGuestQuits",       false, false, true,  Ending::Nobody,   true,  Lead::NextGame, Ending::ForMoney},
    Ending{"GuestsWinWhenTheHostQuits",       true,  false, true,  Ending::Nobody,   true,  Lead::HostsSeat, Ending::ForMoney},
    Ending{"GuestsWinPuttingTheHostOut",      true,  false, true,  Ending::Opponent, true,  Lead::OfferOfHostsSeat, Ending::ForMoney},
    Ending{"GuestsWinWithoutSwitching",       true,  false, false, Ending::Opponent, true,  Lead::NextGame, Ending::ForMoney},
    Ending{"HostsWinNamingHim",               false, false, true,  Ending::User,     false, Lead::NextGame,           Ending::ForMoney},
    Ending{"GuestsWinNamingHim",              true,  false, true,  Ending::User,     false, Lead::NextGame,           Ending::ForMoney},
    Ending{"HostsWinPuttingTheGuestOut",      false, false, true,  Ending::Opponent, false, Lead::NextGame,           Ending::ForMoney},
    Ending{"HostsOwnLossWithAnotherKick",     false, true,  true,  Ending::User,     false, Lead::NextGame,           Ending::ForAnotherReason},
    Ending{"GuestsWinWithAnotherKick",        true,  false, true,  Ending::Opponent, true,  Lead::HostsSeat, Ending::ForAnotherReason}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(RoomGameEnd, TheResultShowsTheWinningsOfTheFinishOrElseThoseOfTheTable)
{
    // When the finish names no winnings, the room works out 450 from the table's stake of 500. A
    // given amount is shown as it is, even 600, which is more than the stake.
    const std::pair<std::optional<protocol::Money>, const char*> cases[] = {
        {std::nullopt, "450"},
        {300, "300"},
        {600, "600"},
    };
    playAsHost();
    EXPECT_FALSE(shows("450"));
    for (const auto& [winnings, shown] : cases) {
        SCOPED_TRACE(shown);
        push(GROUP.CHINESE_CHESS, TYPE.FINISHES_CHINESE_CHESS_TABLE,
             GameFinish{.winner = Player{me},
                        .loser = Player{"Rival"},
                        .reason = GAME_DATA.RESIGNED,
                        .state = GAME_STATUS.FINISHED,
                        .winningMoney = winnings});
        expectPicture("win_en.png");
        expectText(shown);
        // The amounts of the other rounds must be off the screen. Comparing the pointers is
        // enough, as `shown` and `other` come from the same array.
        for (const auto& [_, other] : cases)
            EXPECT_TRUE(other == shown || !shows(other)) << other;
    }
}

TEST_F(RoomGameEnd, DetailsOfTheSameVersionThatComeAfterTheResultLeaveItUp)
{
    playAsHost();
    move({{8, 2}, {8, 5}});
    rivalMoves({{4, 1}, {5, 1}});
    // Holds the two moves but not the end, like an answer that was already under way when Rival
    // resigned.
    const auto beforeTheEnd = base::toJson(table().details());
    rival().resign();
    expectPicture("win_en.png");

    answer(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE, beforeTheEnd, TAG::FORCE);
    settle();
    EXPECT_TRUE(showsPicture("win_en.png"));
}

}  // namespace
