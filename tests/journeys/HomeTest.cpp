/*
 * Drives the home screen as a user would and checks three things: what the screen shows, what was
 * sent to the local server, and what the app has stored. A test usually edits the server's account
 * or environment, signs in, and then taps, drags, presses keys or delivers an answer itself. Data
 * changed after signing in reaches the screen through a pushed profile, a delivered answer, a
 * console command or a fresh entry into the scene. The waits are part of the checks, since panes
 * slide and requests repeat on timers.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Codecs.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "local_server/Server.h"
#include "local_server/Terms.h"
#include "protocol/Profile.h"
#include "protocol/Rooms.h"
#include "scenes/Services.h"
#include "support/Journey.h"

#include <functional>

namespace {

using namespace Constants;
using engine::Key;

class Home : public Journey {
protected:
    // Enters the scene anew, so that changes made to the account or the global state since the
    // last entry can take effect. The tests look at the screen right after it, and one taps 1.5 s
    // after entering on purpose.
    void reopen()
    {
        engine::runtime().scenes().gotoScene(SCR_GAME_CATEGORY);
        wait(1500ms);
    }

    // The pause lets a pane finish sliding; positions are compared exactly afterwards, and a pane
    // still in motion would fail them.
    void pressAndSettle(Key key)
    {
        press(key);
        wait(200ms);
    }

    // Delivers a successful answer in the server's place, whether or not the app has asked for
    // one.
    void answer(protocol::Group group, protocol::Type type, base::Json data)
    {
        deliver({.group = group, .type = type, .code = CODE.SUCCESSFUL_REQUEST, .data = std::move(data)});
    }

    // Leaving the app only raises a request in the runtime, so a test can go on and look at it
    // after the Back key.
    static bool hasEnded() { return engine::runtime().isExitRequested(); }

    /// Those of "beginner", "amateur" and "professional" whose buttons carry a lock, in that order.
    static std::string lockedRooms()
    {
        std::string locked;
        for (const std::string room : {"beginner", "amateur", "professional"}) {
            // The file name carries the language, so this works only while the app is in English.
            const engine::Rect button = boxOfPicture("btn_" + room + "_en.png");
            // A lock belongs to the button whose height spans the lock's centre: with a button
            // from y 100 to 150, a lock centred at 125 counts and one at 160 does not. Only y is
            // compared, which relies on the buttons lying one below another.
            for (std::size_t lock = 0; lock < countPictures("btn_room_lock.png"); ++lock) {
                const double y = boxOfPicture("btn_room_lock.png", lock).center().y;
                if (y > button.y && y < button.bottom())
                    locked += (locked.empty() ? "" : " ") + room;
            }
        }
        return locked;
    }
};

// The user signs in once, so the same open screen has to follow each pushed profile. Going from
// level 1 to 2 must take a lock away, and going from 2 to 3 must also put one on.
TEST_F(Home, LocksTheRoomsThatDoNotSuitTheLevelOfEachNewProfile)
{
    signIn();
    const std::pair<int, std::string> lockedAtLevel[] = {
        {1, "amateur professional"}, {2, "professional"},     {3, "beginner professional"},
        {4, "beginner amateur"},     {9, "beginner amateur"}, {0, "beginner amateur professional"},
    };
    for (const auto& [level, locked] : lockedAtLevel) {
        account("lananh").chess.level = level;
        push(GROUP.USER, TYPE.GET_PROFILE, account("lananh").profile());
        EXPECT_EQ(lockedRooms(), locked) << "level " << level;
    }
    // Nothing but the premium flag is set here, so the flag alone has to open all three rooms,
    // whatever the level.
    push(GROUP.USER, TYPE.GET_PROFILE, protocol::Profile{.premiumUser = true});
    EXPECT_EQ(lockedRooms(), "");
}

TEST_F(Home, ALockedRoomOffersAKeyOnlyToThoseWhomVipDoesNotLetIn)
{
    struct Case {
        int keys;
        int type;
        std::string action;
    };
    // Both labels are expected as one text, joined by a space.
    const std::string upgrade = MUI.SUGGEST_UPGRADE_TO_VIP_LABEL_2 + " " + MUI.SUGGEST_UPGRADE_TO_VIP_LABEL_3;
    const Case cases[] = {
        {0, GAME_DATA.REGULAR, upgrade}, {0, GAME_DATA.VIP1, MUI.CONTINUE_TO_JOIN_ROOM}, {1, GAME_DATA.REGULAR, "x1"},
        {3, GAME_DATA.REGULAR, "x3"},    {3, GAME_DATA.VIP1, MUI.CONTINUE_TO_JOIN_ROOM},
    };
    // Keys and type are set before signing in, so that each round starts with them. Having keys is
    // not enough for the offer: with 3 keys and VIP1 the user may simply continue, and OPEN_ROOM
    // must not show.
    for (const auto& [keys, type, action] : cases) {
        SCOPED_TRACE(testing::Message() << keys << " keys, type " << type);
        account("lananh").keys = keys;
        account("lananh").type = type;
        signIn();
        tapPicture("btn_professional_en.png");
        expectText(action);
        EXPECT_EQ(shows(MUI.OPEN_ROOM), keys > 0 && type == GAME_DATA.REGULAR);
    }
}

TEST_F(Home, AnOpenRoomIsJoinedAndALockedOneAsksForVipOrAKey)
{
    signIn();
    tapPicture("btn_professional_en.png");
    expectText("4+");
    // Back dismisses the prompt only: the app keeps running and no room has been joined.
    pressAndSettle(Key::Back);
    EXPECT_FALSE(hasEnded());
    EXPECT_TRUE(sent(TYPE.JOIN_ROOM).empty());

    // The keys are given to the account on the server, so the scene is entered again before the
    // tap.
    account("lananh").keys = 3;
    reopen();
    tapPicture("btn_amateur_en.png");
    expectText(MUI.OPEN_ROOM);
    tapText(MUI.OK_BUTTON_LABEL);
    // Accepting the key sends two requests, one for the room and one for the game category; the
    // amateur button stands for ROOMNORMAL.
    EXPECT_EQ(lastSent(TYPE.JOIN_ROOM).dataAs<protocol::JoinRoom>().roomType, GAME_DATA.ROOMNORMAL);
    EXPECT_EQ(lastSent(TYPE.JOIN_GAME_CATEGORY).dataAs<protocol::JoinGameCategory>().id, GAME_ID::CHINESE_CHESS);
}

TEST_F(Home, AnEmptyRankingStopsTheTopPlayersIndicator)
{
    // Losing the answers keeps the list pending, so the indicator is still turning when the pane
    // opens.
    link().loseReceived(TYPE.GET_TOP_PLAYERS, 10);
    signIn();
    drag({20, 240}, {80, 240});
    expectText(MUI.TOP_PLAYER_RUBY_TITLE);
    EXPECT_TRUE(showsPicture("icon_loading.png"));
    // Lifted before the next step, so that no remaining loss swallows the answer delivered there.
    link().loseReceived(TYPE.GET_TOP_PLAYERS, 0);

    answer(GROUP.COMMON, TYPE.GET_TOP_PLAYERS, base::Json::array());

    EXPECT_FALSE(showsPicture("icon_loading.png"));
}

// A changed profile makes the app ask for the profile again. With those answers lost, the room
// buttons must still work on the profile already held.
TEST_F(Home, OnlyTheFirstProfileHoldsTheEntriesBack)
{
    signIn();
    link().clearLog();
    link().loseReceived(TYPE.GET_PROFILE, 3);
    answer(GROUP.USER, TYPE.UPDATE_PROFILE, base::toJson(protocol::ProfileChangeAnswer{{"avatar"}}));
    wait(1500ms);
    // Without a pending request the tap below would prove nothing, hence the assertion.
    ASSERT_FALSE(sent(TYPE.GET_PROFILE).empty());
    tapPicture("btn_beginner_en.png");
    EXPECT_EQ(sent(TYPE.JOIN_ROOM).size(), 1U);
}

TEST_F(Home, KeepsLoadingUntilTheItemListComesAndThenStopsAsking)
{
    signIn();
    // Four answers are lost, so the button can appear only if the app repeats the request by
    // itself.
    link().loseReceived(TYPE.GET_LIST_OF_ITEM, 4);
    reopen();
    EXPECT_FALSE(showsPicture("btn_beginner_en.png"));
    expectPicture("btn_beginner_en.png");

    link().clearLog();
    wait(20s);
    EXPECT_TRUE(sent(TYPE.GET_LIST_OF_ITEM).empty() && sent(TYPE.GET_PROFILE).empty());
    // Four requests in 20 s come to one every five seconds; only the statistics go on being asked
    // for once items and profile are there.
    EXPECT_EQ(sent(TYPE.GET_GAME_CATEGORY_STATS_ONLY).size(), 4U);
}

TEST_F(Home, SwipesFromTheEdgesOpenThePanesAndTheKeysCloseThem)
{
    signIn();
    // Neither drag may open the pane. The first starts near the edge but covers 79 - 20 = 59, one
    // short of the 60 that suffices below; the second covers 200 but starts at x 50, too far from
    // the edge.
    drag({20, 100}, {79, 100});
    drag({50, 100}, {250, 100});
    wait(200ms);
    EXPECT_FALSE(shows(MUI.TOP_PLAYER_RUBY_TITLE));

    drag({20, 240}, {80, 240});  // From a button.
    wait(200ms);
    expectText(MUI.TOP_PLAYER_RUBY_TITLE);
    expectPicture("icon_top_1.png");
    // The Menu key does not swap or close a pane that is already open; the tap beside it does.
    pressAndSettle(Key::Menu);
    expectText(MUI.TOP_PLAYER_RUBY_TITLE);
    tap({200, 20});
    expectNoText(MUI.TOP_PLAYER_RUBY_TITLE);

    wait(200ms);
    swipe({310, 100}, {150, 100});
    expectText(MUI.PREF_LANGUAGE);
    pressAndSettle(Key::Back);
    expectNoText(MUI.PREF_LANGUAGE);

    // Back was spent on closing the pane. Only the next press, with nothing left to close, ends
    // the app.
    EXPECT_FALSE(hasEnded());
    press(Key::Back);
    EXPECT_TRUE(hasEnded());
}

TEST_F(Home, ATapBesideAnOpenPaneOnlyClosesItAndARowClosesItsPane)
{
    signIn();
    // An open pane pushes the home screen sideways, so the button's centre is at x 160 only when
    // no pane is open.
    const auto isCentered = [&] { return boxOfPicture("btn_beginner_en.png").center().x == 160; };
    // Each lambda has a type of its own, so both are wrapped in std::function to share one list.
    for (const auto& openPane :
         {std::function([&] { tapPicture("btn_home_top.png"); }), std::function([&] { press(Key::Menu); })}) {
        openPane();
        wait(200ms);
        ASSERT_FALSE(isCentered());
        // The button is still visible beside the pane, yet the tap on it may only close the pane;
        // the absence of JOIN_ROOM after the loop confirms it.
        tapPicture("btn_beginner_en.png");
        wait(200ms);
        EXPECT_TRUE(isCentered());
    }
    EXPECT_TRUE(sent(TYPE.JOIN_ROOM).empty());

    pressAndSettle(Key::Menu);
    tapText(MUI.PREF_LANGUAGE);
    wait(200ms);
    expectText(MUI.VIETNAMESE_LABEL);
    EXPECT_TRUE(isCentered());
    pressAndSettle(Key::Back);
    expectPicture("btn_beginner_en.png");

    // The same button does join now, which shows that the open pane was what held the earlier taps
    // back.
    tapPicture("btn_beginner_en.png");
    waitScene(SCR_CHINESE_CHESS_LOBBY);
}

TEST_F(Home, ChineseShowsAtOnceAndSurvivesARestart)
{
    signIn();
    pressAndSettle(Key::Menu);
    tapText(MUI.PREF_LANGUAGE);
    tapText(MUI.CHINESE_LABEL);
    expectPicture("btn_beginner_cn.png");
    wait(200ms);
    pressAndSettle(Key::Menu);
    // Spelled out rather than taken from MUI, so the check names the Chinese text itself.
    expectText("语言");

    restart();
    expectPicture("btn_beginner_cn.png");
}

TEST_F(Home, LoggingOutTellsTheServerWithTheTokenAndForgetsTheUser)
{
    server().state<local_server::Offer>().environment.vipAccount.reset();
    signIn();
    global().cookies.oneSignalID = "device-7";
    // Copied before logging out, to be compared with the token that the last request carried.
    const auto token = global().cookies.token;

    // The delay keeps the log-out under way while Back is pressed twice. Neither press may end the
    // app or cause a second LOGOFF_USER.
    link().latency = 300ms;
    pressAndSettle(Key::Menu);
    expectNoText(MUI.PREF_VIEW_HISTORY_GAME_LABEL);
    tapText(MUI.LOGOUT_BUTTON_LABEL);
    tapText(MUI.OK_BUTTON_LABEL);
    press(Key::Back);  // While the server is being told.
    wait(200ms);
    press(Key::Back);
    EXPECT_FALSE(hasEnded());
    waitScene(SCR_LOGIN);
    // Leaves time for a repeated request or a reconnection to turn up before the counts and the
    // sockets are checked.
    wait(10s);

    EXPECT_EQ(lastSent(TYPE.OFF_NOTIFICATION_DEVICE).token, token);
    EXPECT_EQ(sent(TYPE.LOGOFF_USER).size(), 1U);
    EXPECT_EQ(account("lananh").tokenDigest, "");
    EXPECT_TRUE(phone().credentials.secrets.empty());
    EXPECT_EQ(link().openSockets(), 0);
}

TEST_F(Home, SaysWhenTheServerIsGoneAndComesBackWithoutATouch)
{
    signIn();
    // Set before the cut, since otherwise the first attempt to reconnect could succeed at once.
    link().weather = rig::Link::Weather::Refusing;
    link().cut();
    expectText(MUI.CONNECTION_IS_NOT_STABLE);
    waitText(MUI.RETRYING_CONNECT_TO_SERVER_LABEL, 40s);

    link().weather = rig::Link::Weather::Clear;
    // The console command is given only after the server knows the user's connection again, so
    // that the new balance has a way to the app.
    waitUntil([&] { return server().connections().of("lananh").has_value(); });
    console("ruby lananh 777");
    expectText("777");
}

TEST_F(Home, PushesShowOnTheBannersTheBadgeAndTheBalance)
{
    signIn();
    console("football Hanoi Hue");
    expectPicture("notification-bg-with-ball-icon.png");

    // Checked beforehand, so that the dot seen next is due to the notification.
    EXPECT_FALSE(showsPicture("red-dot.png"));
    console("notify lananh Welcome");
    expectPicture("red-dot.png");

    console("card lananh 5000");
    expectText("15K");
}

TEST_F(Home, ANotificationReadInTheListLeavesTheBadgeOnEveryScreen)
{
    signIn();
    console("notify lananh Welcome");
    expectPicture("red-dot.png");

    tapPicture("noti.png");
    waitScene(SCR_NOTIFICATION);
    expectText("Welcome");
    press(Key::Back);
    waitScene(SCR_GAME_CATEGORY);
    EXPECT_FALSE(showsPicture("red-dot.png"));

    engine::runtime().scenes().gotoScene(SCR_CHINESE_CHESS_LOBBY, {});
    waitScene(SCR_CHINESE_CHESS_LOBBY);
    wait(1s);
    // The bell must be there, or the missing dot would say nothing about the badge.
    EXPECT_TRUE(showsPicture("noti.png"));
    EXPECT_FALSE(showsPicture("red-dot.png"));
}

TEST_F(Home, TheTournamentLinePrefersRegistrationsToRunningGamesAndFollowsTheLanguage)
{
    signIn();
    // With 2 waiting and 5 in progress, the line speaks of registration and adds the 2; running
    // games are named without their number, and two zeros mean ended.
    const std::pair<protocol::TournamentCounts, std::string> lines[] = {
        {{.waiting = 2, .inProgress = 5}, MUI.TOURNAMMENT_CATEGORY_JOIN_ROOM_LABEL_OPEN_FOR_REGISTRATION + " 2"},
        {{.inProgress = 1}, MUI.TOURNAMMENT_CATEGORY_JOIN_ROOM_LABEL_RUNNING},
        {{}, MUI.TOURNAMMENT_CATEGORY_JOIN_ROOM_LABEL_ENDED},
    };
    for (const auto& [summary, line] : lines) {
        answer(GROUP.CHINESE_CHESS, TYPE.GET_SUMMARY_TOURNAMENTS_LIST, base::toJson(summary));
        EXPECT_TRUE(shows(line)) << line;
    }

    pressAndSettle(Key::Menu);
    tapText(MUI.PREF_LANGUAGE);
    tapText(MUI.VIETNAMESE_LABEL);
    // The test delivers no further summary, so the line has to be rebuilt from the last one, which
    // was empty.
    expectText(MUI.TOURNAMMENT_CATEGORY_JOIN_ROOM_LABEL_ENDED);
}

TEST_F(Home, AnEnvironmentIsStoredWithDefaultsForWhatItLeavesOut)
{
    signIn();
    // A copy, so the edits below leave the server's own environment as it was.
    auto environment = server().state<local_server::Offer>().environment;
    // Out of order on purpose: the stored times must come out ascending, as 60, 300 and 600 s.
    environment.settings->front().time = {600s, 60s, 300s};
    environment.rubyRates->bank.reset();
    environment.isActiveAdmob = environment.isActiveSwitchRole = std::nullopt;
    auto& cookies = global().cookies;
    // Both flags are preset to the opposite of their defaults, which shows that a missing value is
    // overwritten and not merely left alone.
    cookies.isActiveAdmob = false;
    cookies.isActiveSwitchRole = true;
    answer(GROUP.COMMON, TYPE.GET_ENVIRONMENT, base::toJson(environment));

    EXPECT_EQ(cookies.settingsOf(environment.settings->front().gameId).time, (std::vector{60s, 300s, 600s}));
    const auto& rates = global().rubyRates.value();
    // Missing bank rates are filled with the card rates except the first, so the card list must
    // not be empty here. Both sides are compared as JSON text.
    EXPECT_EQ(base::toJson(rates.bank.value()).dump(),
              base::toJson(std::vector(rates.card.begin() + 1, rates.card.end())).dump());
    EXPECT_EQ(cookies.isActiveAdmob, true);
    EXPECT_EQ(cookies.isActiveSwitchRole, false);
}

TEST_F(Home, TheHintHoldsTwoSecondsAndShowsOnTwoVisits)
{
    signIn();
    // One visit is counted already, so the next entry is the last that shows the hint.
    global().cookies.timesPlaying = 1;
    reopen();
    // Entering took 1.5 s, so the tap falls within the two seconds. It must neither close the hint
    // nor reach a room button underneath.
    tap({160, 100});
    expectText(MUI.TAP_TO_CLOSE_TITLE);
    press(Key::Back);
    expectNoText(MUI.HINT_RANKING);
    EXPECT_FALSE(hasEnded());
    EXPECT_TRUE(sent(TYPE.JOIN_ROOM).empty());

    reopen();
    EXPECT_FALSE(shows(MUI.HINT_RANKING));
}

TEST_F(Home, AsksForARatingWeeklyUntilRefused)
{
    signIn();
    // Moves the stored time back instead of waiting, and enters the scene again. The time must
    // already be set, as it is after signing in.
    const auto comeBackAfter = [&](std::chrono::days absence) {
        *global().cookies.rateApp.accessTime -= absence;
        reopen();
        return shows(MUI.RATE_MESSAGE_LABEL);
    };
    EXPECT_FALSE(comeBackAfter(std::chrono::days{6}));
    // The absences add up: the visit after 6 days did not restart the count, so 2 more make 8,
    // past the week.
    ASSERT_TRUE(comeBackAfter(std::chrono::days{2}));
    tapText(MUI.RATE_IT_LABEL);
    EXPECT_EQ(phone().device.openedUrls.size(), 1U);
    ASSERT_TRUE(comeBackAfter(std::chrono::days{8}));
    tapText(MUI.NO_THANKS_LABEL);
    EXPECT_FALSE(comeBackAfter(std::chrono::days{8}));
}

TEST_F(Home, AWeakPasswordLeadsToItsChangeAndOnlyAConfirmedOneIsStored)
{
    signIn();
    global().user.password = "lananh";
    global().suggestUserChangePass = true;
    reopen();
    expectText(MUI.SUGGEST_USER_CHANGE_PASSWORD_LABEL);
    tapText(MUI.OK_BUTTON_LABEL);
    expectText(MUI.CHANGE_EMAIL_TITLE_LABEL);

    // The second is refused, since by then the current password is the first one's.
    const auto current = engine::md5Hex(password);
    scenes::services().profileChanges.send({.hashedPassword = current, .newPassword = "Accepted-42!"});
    scenes::services().profileChanges.send({.hashedPassword = current, .newPassword = "Refused-42!"});
    expectText(MUI.CURRENT_PASSWORD_IS_INVALID_LABEL);
    expectNoText(MUI.CHANGE_EMAIL_TITLE_LABEL);
    // What is kept is the digest of the accepted password; the refused change, though sent later,
    // must not replace it.
    EXPECT_EQ(phone().credentials.secrets.at("hashedPassword"), engine::md5Hex("Accepted-42!"));
}

}  // namespace
