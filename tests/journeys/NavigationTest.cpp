#include "core/Global.h"
#include "engine/Runtime.h"
#include "protocol/chess/Lobby.h"
#include "scenes/BaseScene.h"
#include "support/Journey.h"

namespace scenes {
namespace {

/// Stands in for any screen or overlay, and lets a test act in its name.
class StandIn : public BaseScene {
public:
    using BaseScene::backToPreviousScene;
    using BaseScene::params;
    using BaseScene::previousScence;
    using Navigation::gotoGameScene;
    using Navigation::gotoHistory;
    using Navigation::gotoScene;

    static StandIn& topmost() { return dynamic_cast<StandIn&>(*sceneManager().topmost()); }

private:
    void enterScene() override { listenToApplication(); }
    void onBackEvent() override { hideOverlay(); }
};

class Navigating : public Journey {
protected:
    Navigating()
    {
        signIn();
        for (const char* name :
             {SCR_CHINESE_CHESS_GUEST, SCR_CHINESE_CHESS_HISTORY_INFO, SCR_CHINESE_CHESS_LOBBY, SCR_TOURNAMENT_DETAILS,
              SCR_FOOTBALL_BETTING, SCR_PROFILE, SCR_OVERLAY_ACHIEVEMENT_LEVEL_UP})
            sceneManager().add<StandIn>(name);
    }

    StandIn& open(const char* name)
    {
        sceneManager().gotoScene(name);
        return StandIn::topmost();
    }

    /// The test gives the answer.
    void askToJoin()
    {
        // Set before the request goes out, so the local server never sees it and cannot answer
        // before the test does.
        link().loseSent(TYPE.USER_JOINS_CHINESE_CHESS_TABLE);
        open(SCR_TOURNAMENT_DETAILS).gotoGameScene(wanted, GAME_DATA.ROOMTOURNAMENT);
    }

    // The answer carries a role but no table, so the table and room type stored afterwards can
    // only come from the request.
    void admit()
    {
        deliver({.group = GROUP.CHINESE_CHESS,
                 .type = TYPE.USER_JOINS_CHINESE_CHESS_TABLE,
                 .code = CODE.SUCCESSFUL_REQUEST,
                 .data = base::toJson(protocol::chess::JoinAnswer{GUEST_ROLE})});
    }

    const protocol::Id wanted{"table-7"};
};

TEST_F(Navigating, EvenALateJoinAnswerOpensTheRoomThatItNamesAndOnlyOnce)
{
    askToJoin();
    wait(15s);
    admit();
    EXPECT_EQ(scene(), SCR_CHINESE_CHESS_GUEST);
    EXPECT_EQ(global().cookies.chineseChess.tableId, wanted);
    EXPECT_EQ(global().cookies.chineseChess.role, VIEWER_ROLE);
    EXPECT_EQ(global().roomType, GAME_DATA.ROOMTOURNAMENT);

    open(SCR_CHINESE_CHESS_LOBBY);
    // The first answer used up the pending join. A second one finds nothing waiting and must not
    // pull the user out of the lobby.
    admit();
    EXPECT_EQ(scene(), SCR_CHINESE_CHESS_LOBBY);
}

TEST_F(Navigating, AJoinThatWasLostWithItsSocketLeavesTheLobbysAnswersAlone)
{
    askToJoin();
    // Cleared before the cut, so that the REQUEST_TOKEN awaited below belongs to the new
    // connection and not to signing in.
    link().clearLog();
    link().cut();
    waitUntil([&] { return !sent(TYPE.REQUEST_TOKEN).empty(); });
    wait(1s);

    open(SCR_CHINESE_CHESS_LOBBY);
    // The join ended with its socket, so a success of the same type may no longer open a room.
    admit();
    EXPECT_EQ(scene(), SCR_CHINESE_CHESS_LOBBY);
}

TEST_F(Navigating, ARefusedJoinIsExplainedAndLeavesTheRunningGameItsTable)
{
    // Stands for a game already under way. The wanted table and room type may replace it only when
    // a join succeeds, so both must be unchanged after the refusal.
    const protocol::Id running{"table-1"};
    global().cookies.chineseChess.tableId = running;
    global().roomType = GAME_DATA.ROOMFREE;

    askToJoin();
    deliver({.group = GROUP.CHINESE_CHESS,
             .type = TYPE.USER_JOINS_CHINESE_CHESS_TABLE,
             .code = CODE.FAILED_REQUEST,
             .error = protocol::Failure{.type = ERROR.USER_DOESNT_QUALIFY_TO_JOIN, .minMoney = 12345, .bet = 500}});

    expectText("12345");
    EXPECT_EQ(phone().sound.timesPlayed("error.mp3"), 1);
    EXPECT_EQ(global().cookies.chineseChess.tableId, running);
    EXPECT_EQ(global().roomType, GAME_DATA.ROOMFREE);
}

TEST_F(Navigating, AScreenKnowsWhereItCameFromAndGoesHomeWhenItDoesNot)
{
    open(SCR_CHINESE_CHESS_LOBBY).gotoHistory("minhquan");
    StandIn::topmost().gotoScene(SCR_TOURNAMENT_DETAILS, {});
    // The previous scene is remembered together with its parameters, so going back can show the
    // same user's history.
    EXPECT_EQ(StandIn::topmost().previousScence().initialParams.username, "minhquan");
    StandIn::topmost().backToPreviousScene();
    EXPECT_EQ(scene(), SCR_CHINESE_CHESS_HISTORY_INFO);

    // The lobby is opened here without any parameters, has no scene to return to, and so falls
    // back to the home scene.
    open(SCR_CHINESE_CHESS_LOBBY).backToPreviousScene();
    EXPECT_EQ(scene(), SCR_GAME_CATEGORY);
}

TEST_F(Navigating, TheBackKeyReachesOnlyTheOverlayAndItsEndCentresTheHomeScreen)
{
    press(engine::Key::Menu);
    tapText(MUI.PREF_FOOTBALL_BETTING);
    waitScene(SCR_FOOTBALL_BETTING);
    // The overlay takes the key. The row's text must be gone as well, which means that the pane it
    // was opened from has closed behind it.
    press(engine::Key::Back);
    expectNoText(MUI.PREF_FOOTBALL_BETTING);

    core::showProfile("minhquan");
    waitScene(SCR_PROFILE);
    press(engine::Key::Back);
    EXPECT_EQ(scene(), SCR_GAME_CATEGORY);
    EXPECT_FALSE(engine::runtime().isExitRequested());
}

TEST_F(Navigating, FootballOpensAnywhereButInAChessRoom)
{
    for (const auto& [screen, overlay] :
         {std::pair{SCR_CHINESE_CHESS_GUEST, ""}, {SCR_CHINESE_CHESS_LOBBY, SCR_FOOTBALL_BETTING}}) {
        open(screen);
        global().events.GO_TO_FOOTBALL_BETTING.emit();
        EXPECT_EQ(sceneManager().overlayName(), overlay);
    }
}

TEST_F(Navigating, AnAchievementIsSharedOnlyOnceItIsAccepted)
{
    protocol::Achievement won;
    won.achievementType = GAME_DATA.ACHIEVEMENT_TYPE.GET_NEW_LEVEL;
    won.chineseChessLevel = 5;
    push(GROUP.USER, TYPE.ACHIEVEMENT_SHARING, won);
    ASSERT_EQ(scene(), SCR_OVERLAY_ACHIEVEMENT_LEVEL_UP);
    // Showing the achievement sends nothing; the request goes out only when the callback is run.
    EXPECT_TRUE(sent(TYPE.GENERATE_ACHIEVEMENT_SHARING).empty());

    StandIn::topmost().params<SharingParams>().acceptCallback();
    EXPECT_EQ(lastSent(TYPE.GENERATE_ACHIEVEMENT_SHARING).dataAs<protocol::Achievement>().chineseChessLevel, 5);
}

TEST_F(Navigating, OnlyTheCurrentScreenPollsTheConversations)
{
    // Gives the home screen time to start its own polling. If it went on after the change of
    // scene, the 61 s below would hold more than the lobby's one request.
    wait(30s);
    open(SCR_CHINESE_CHESS_LOBBY);
    link().clearLog();
    wait(61s);
    EXPECT_EQ(sent(TYPE.GET_ALL_CONVERSATION).size(), 1U);
}

TEST_F(Navigating, TheMusicComesBackWithTheAppOnlyDuringAGame)
{
    open(SCR_CHINESE_CHESS_GUEST);
    global().cookies.currentGameId = GAME_ID::CHINESE_CHESS;
    for (const bool isPlaying : {true, false}) {
        global().cookies.isPlayingGame = isPlaying;
        suspend();
        // Suspending silences the app in both rounds; only the resume depends on whether a game is
        // being played.
        EXPECT_EQ(phone().sound.music, "");
        resume();
        EXPECT_EQ(!phone().sound.music.empty(), isPlaying);
    }
}

using Wandering = Journey;

TEST_F(Wandering, TheBackKeyLeadsHomeFromEveryRowOfTheLobbysSettings)
{
    signIn();
    for (const auto& row :
         {MUI.PREF_ACCOUNT_INFOMATION_LABEL, MUI.PREF_TRANSATION, MUI.PREF_AVATAR, MUI.PREF_VIEW_HISTORY_GAME_LABEL,
          MUI.PREF_VIP, MUI.PREF_RUBY, MUI.PREF_FOOTBALL_BETTING, MUI.PREF_FOLLOWING}) {
        sceneManager().gotoScene(SCR_CHINESE_CHESS_LOBBY);
        wait(1s);
        drag({WIDTH - 2, 240}, {20, 240});
        tapText(row);
        wait(1s);
        // These two rows open over the lobby, so the first Back must uncover it before the way
        // home begins.
        if (row == MUI.PREF_RUBY || row == MUI.PREF_VIP) {
            // The overlay closes as its back arrow would close it.
            press(engine::Key::Back);
            wait(1s);
            EXPECT_EQ(scene(), SCR_CHINESE_CHESS_LOBBY) << row;
        }
        // Up to four presses are allowed, as some screens lie deeper. The loop stops at the home
        // scene, where one more Back would ask the app to exit.
        for (int presses = 0; presses < 4 && scene() != SCR_GAME_CATEGORY; ++presses) {
            press(engine::Key::Back);
            wait(1s);
        }
        EXPECT_EQ(scene(), SCR_GAME_CATEGORY) << row;
    }
}

}  // namespace
}  // namespace scenes
