/*
 * Drives the tournament lobby, the details screen and the overlays for achievements and
 * registrations through a signed-in session on the local server. The tests act by touch or by
 * messages pushed to the client, then check three places: what is on screen, what the link's log
 * says was sent, and what the global cookies and user hold. Since the log accumulates, it is
 * cleared before a step whose requests are counted. The chosen tournament travels between lobby
 * and details in a cookie, which some tests read and others fill to enter the details directly.
 * One plain test covers the ordering function alone, without a session.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Money.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "local_server/Features.h"
#include "protocol/Tournaments.h"
#include "scenes/Navigation.h"
#include "scenes/Params.h"
#include "scenes/TournamentLobbyScene.h"
#include "support/Journey.h"

namespace {

using namespace Constants;
using protocol::TournamentSummary;

class Tournaments : public Journey {
protected:
    // English decides the expected values further down: "en" in the sharing requests and the name
    // under "nameEN" on the prize card.
    Tournaments() : Journey({.language = core::Language::English}) {}

    void SetUp() override
    {
        signIn("lananh");
        wait(5s);  // The greeting leaves the message bar.
    }

    void openLobby()
    {
        // The log is emptied before the scene change, so that the lobby's own first request is
        // still counted afterwards. The method may be called again from the lobby itself.
        link().clearLog();
        scenes::sceneManager().gotoScene(SCR_TOURNAMENT_LOBBY, {});
        waitScene(SCR_TOURNAMENT_LOBBY);
        wait(2s);
    }

    // Plays the server's part by pushing the achievement to the client. The second's wait lets the
    // overlay come up, but nothing here checks that it did, so callers look at the overlay's name
    // or texts themselves.
    void showAchievement(protocol::Achievement achievement)
    {
        push(GROUP.USER, TYPE.ACHIEVEMENT_SHARING, achievement);
        wait(1s);
    }
};

// Running and waiting tournaments are each sorted by beginning time, earliest first, with those
// that have no time at the end of their own group. Thus "r-none" still precedes "w-early".
// Finished ones keep the order they were sent in, even though "f-new" began after "f-old".
TEST(TournamentOrder, RunningThenWaitingByTheirBeginningThenFinishedAsSent)
{
    const auto at = [](const char* id, std::optional<std::string> time) {
        return TournamentSummary{.id = protocol::Id(base::Json(id)), .beginningTime = std::move(time)};
    };
    protocol::TournamentList list{
        .waiting = std::vector{at("w-none", {}), at("w-late", "2026-03-05T10:00:00.000Z"),
                               at("w-early", "2026-03-02T10:00:00.000Z")},
        .inProgress = std::vector{at("r-late", "2026-03-01T08:00:00.000Z"), at("r-none", {}),
                                  at("r-early", "2026-02-28T08:00:00.000Z")},
        .finished = std::vector{at("f-new", "2026-02-20T08:00:00.000Z"), at("f-old", "2026-01-20T08:00:00.000Z")},
    };
    std::string order;
    for (const auto& tournament : scenes::orderTournaments(list))
        order += tournament.id.text() + " ";
    EXPECT_EQ(order, "r-early r-late r-none w-early w-late w-none f-new f-old ");

    // An unset group must count as an empty one: only the three running tournaments remain.
    list.waiting.reset();
    list.finished.reset();
    EXPECT_EQ(scenes::orderTournaments(list).size(), 3U);
}

TEST_F(Tournaments, TheListShowsTheRunningTheWaitingAndTheFinishedWithBadgesAndPrizes)
{
    openLobby();
    EXPECT_EQ(sent(TYPE.GET_TOURNAMENTS).size(), 1U);
    const char* names[] = {"River Open", "Spring Cup", "Lantern Masters"};
    const std::string_view badges[] = {MUI.TOURNAMMENT_LOBBY_STATUS_INPROGRESS, MUI.TOURNAMMENT_LOBBY_STATUS_WAITING,
                                       MUI.TOURNAMMENT_LOBBY_STATUS_FINISHED};
    // Names and badges pair up by index, in the expected order from top to bottom. From the second
    // card on, the previous name must lie higher on the screen, so 1 is compared with 0 and 2 with
    // 1.
    for (std::size_t index = 0; index < 3; ++index) {
        expectText(names[index]);
        expectText(badges[index]);
        if (index > 0) {
            EXPECT_LT(boxOfText(names[index - 1]).y, boxOfText(names[index]).y);
        }
    }
    // One total for each of the three cards, whereas the silver cup below belongs to a single
    // place in the list.
    EXPECT_EQ(countText(std::string(MUI.TOURNAMMENT_LOBBY_TOTAL_AWARDS) + "40K"), 3U);
    EXPECT_EQ(countPictures("icon_cup_silver.png"), 1U);
    EXPECT_TRUE(showsPicture("icon_grey_mystery.png"));
}

// A list that arrives while the guide is open must neither disturb the guide nor be lost. It is
// kept and drawn when the list tab is shown again.
TEST_F(Tournaments, TheGuideHoldsTheListBackUntilItsTabIsShownAgain)
{
    openLobby();
    tapText(MUI.TOURNAMMENT_LOBBY_TAB_LABEL);
    expectText(MUI.TOURNAMMENT_LOBBY_GUIDE_HEADER);
    expectNoText("River Open");

    // The waiting group is set to an empty vector first, because the next line reaches through the
    // optional to add to it. The other two groups stay unset, so this list replaces the earlier
    // one whole and "River Open" has to vanish.
    protocol::TournamentList list{.waiting = std::vector<TournamentSummary>{}};
    list.waiting->push_back({.id = protocol::Id(base::Json("new")), .names = {.name = "Autumn Cup"}});
    push(GROUP.CHINESE_CHESS, TYPE.GET_TOURNAMENTS, list);
    expectNoText("Autumn Cup");

    tapText(MUI.TOURNAMMENT_LOBBY_TAB_LIST_TOURNAMENTS);
    wait(1s);
    expectText("Autumn Cup");
    expectNoText("River Open");
    expectNoText(MUI.TOURNAMMENT_LOBBY_GUIDE_HEADER);
}

TEST_F(Tournaments, ACardOpensItsTournamentOnlyFromTheCentre)
{
    openLobby();
    // A swipe from the left edge to the right brings a side pane in, so the lobby is no longer
    // centred. The first tap on the card then only recentres it and selects nothing; the second,
    // from the centre, opens the tournament.
    swipe({2, 240}, {250, 240});
    wait(1s);
    tapText("Spring Cup");
    wait(1s);
    EXPECT_FALSE(global().cookies.selectedTournament);

    tapText("Spring Cup");
    // Asserted and not merely expected, since the following lines dereference the optional.
    ASSERT_TRUE(global().cookies.selectedTournament);
    EXPECT_EQ(global().cookies.selectedTournament->id.text(), "spring-cup");
    EXPECT_EQ(global().cookies.selectedTournament->name, "Spring Cup");
    waitScene(SCR_TOURNAMENT_DETAILS);
    expectText(MUI.TOURNAMMENT_DETAILS_TAB_DO_REGISTRATION);
}

TEST_F(Tournaments, BackWithAPaneOpenOnlyRecentresAndThenLeadsHome)
{
    openLobby();
    press(engine::Key::Menu);  // The settings pane.
    wait(1s);
    // With the pane open, the exit button must close the pane and leave the scene as it is.
    tapPicture("exit.png");
    wait(1s);
    ASSERT_EQ(scene(), SCR_TOURNAMENT_LOBBY);
    tapText("Spring Cup");  // Which only opens from the centre.
    EXPECT_TRUE(global().cookies.selectedTournament);

    // The tap above has chosen a tournament, so the cookie is cleared and the lobby entered
    // afresh. With no pane open, the same button now leads to the game categories.
    global().cookies.selectedTournament.reset();
    openLobby();
    tapPicture("exit.png");
    waitScene(SCR_GAME_CATEGORY);
}

TEST_F(Tournaments, AnAchievementShowsOverTheScreenAndIsSharedOnceOrClosedWithoutAWord)
{
    openLobby();
    // The first round shares and the second closes. Clearing the log in each round makes the
    // expected counts 1 and then 0; otherwise the request of the first round would still be there
    // in the second.
    for (const bool shares : {true, false}) {
        link().clearLog();
        showAchievement({.achievementType = GAME_DATA.ACHIEVEMENT_TYPE.GET_NEW_LEVEL, .chineseChessLevel = 3});
        ASSERT_EQ(scenes::sceneManager().overlayName(), SCR_OVERLAY_ACHIEVEMENT_LEVEL_UP);
        expectText("lananh");

        // The touch must stop at the card: it may not close the overlay, nor fall through to the
        // tournament beneath. The check of the cookie after the loop covers the second part for
        // both rounds.
        tap({WIDTH / 2, HEIGHT / 2});  // On the card, above a tournament.
        wait(1s);
        EXPECT_EQ(scenes::sceneManager().overlayName(), SCR_OVERLAY_ACHIEVEMENT_LEVEL_UP);

        if (shares)
            tapText(MUI.ACHIEVEMENT_SHARING_BUTTON_LABEL);
        else
            tapPicture("btn_close.png");
        wait(1s);
        EXPECT_EQ(scenes::sceneManager().overlayName(), "");
        EXPECT_EQ(scene(), SCR_TOURNAMENT_LOBBY);
        ASSERT_EQ(sent(TYPE.GENERATE_ACHIEVEMENT_SHARING).size(), shares ? 1U : 0U);
        if (shares) {
            // The objects are compared whole, so a key too many fails the test as well as one
            // missing or wrong.
            EXPECT_EQ(lastSent(TYPE.GENERATE_ACHIEVEMENT_SHARING).data,
                      base::Json::object({{"username", "lananh"},
                                          {"achievementType", GAME_DATA.ACHIEVEMENT_TYPE.GET_NEW_LEVEL},
                                          {"lang", "en"},
                                          {"chineseChessLevel", 3}}));
        }
    }
    EXPECT_FALSE(global().cookies.selectedTournament);
}

TEST_F(Tournaments, APrizeNamesItsRankAndItsTournament)
{
    protocol::TournamentRef tournament{protocol::Id(base::Json("t")), "Lantern Masters"};
    // "nameEN" is not a field of the structure but goes among its other keys. The card is expected
    // to show this name, and the sharing request to carry the key along.
    tournament.others.set("nameEN", base::Json("Lantern Masters EN"));
    // Ranks 1 to 3 have labels of their own; 4 stands for the ranks below them, which share the
    // lowest label.
    const std::pair<int, std::string_view> ranks[] = {
        {1, MUI.PRIZE_LABEL_1}, {2, MUI.PRIZE_LABEL_2}, {3, MUI.PRIZE_LABEL_3}, {4, MUI.PRIZE_LABEL_LOWEST}};
    for (const auto& [rank, label] : ranks) {
        showAchievement({.achievementType = GAME_DATA.ACHIEVEMENT_TYPE.GET_TOURNAMENT_PRIZE,
                         .tournament = tournament,
                         .ranking = rank});
        ASSERT_EQ(scenes::sceneManager().overlayName(), SCR_OVERLAY_ACHIEVEMENT_TOURNAMENT_PRIZE);
        expectText(std::string(MUI.ACHIEVEMENT_SHARING_TOURNAMENT_PRIZE_TEXT_02) + std::string(label));
        expectText(std::string(MUI.ACHIEVEMENT_SHARING_TOURNAMENT_PRIZE_TEXT_03) + "Lantern Masters EN");
        tapPicture("btn_close.png");
        wait(1s);
    }

    // Without a tournament and a rank there is nothing to name, so the card falls back to a
    // general sentence and leaves out the line that introduces the tournament.
    showAchievement({.achievementType = GAME_DATA.ACHIEVEMENT_TYPE.GET_TOURNAMENT_PRIZE});
    expectText(MUI.ACHIEVEMENT_SHARING_TOURNAMENT_PRIZE_TEXT_04);
    expectNoText(MUI.ACHIEVEMENT_SHARING_TOURNAMENT_PRIZE_TEXT_03);
    tapPicture("btn_close.png");
    wait(1s);

    link().clearLog();
    showAchievement(
        {.achievementType = GAME_DATA.ACHIEVEMENT_TYPE.GET_TOURNAMENT_PRIZE, .tournament = tournament, .ranking = 2});
    tapText(MUI.ACHIEVEMENT_SHARING_BUTTON_LABEL);
    wait(1s);
    EXPECT_EQ(scenes::sceneManager().overlayName(), "");
    ASSERT_EQ(sent(TYPE.GENERATE_ACHIEVEMENT_SHARING).size(), 1U);
    const auto data = lastSent(TYPE.GENERATE_ACHIEVEMENT_SHARING).data;
    EXPECT_EQ(data["username"], base::Json("lananh"));
    EXPECT_EQ(data["achievementType"], base::Json(GAME_DATA.ACHIEVEMENT_TYPE.GET_TOURNAMENT_PRIZE));
    EXPECT_EQ(data["lang"], base::Json("en"));
    EXPECT_EQ(data["tournament"], base::toJson(tournament));  // Whole, with the keys that we do not know.
    EXPECT_EQ(data["ranking"], base::Json(2));
}

TEST_F(Tournaments, TheRegistrationOverlayRunsWhatItsOpenerGave)
{
    // The counters live outside the loop, as the callbacks hold references to them and the totals
    // are checked after both rounds.
    int shared = 0;
    int closed = 0;
    for (const bool shares : {true, false}) {
        scenes::SharingParams given{{}, [&shared] { ++shared; }, [&closed] { ++closed; }};
        scenes::sceneManager().showOverlay(SCR_OVERLAY_REGISTER_TOURNAMENT,
                                           {.effect = engine::Effect::CrossFade, .params = given});
        wait(1s);
        expectText(MUI.SHARING_DIALOG_TOURNAMENT);
        shares ? tapText(MUI.SHARING_BTN_LABEL) : tapPicture("btn_close.png");
        wait(1s);
        EXPECT_EQ(scenes::sceneManager().overlayName(), "");
    }
    // Each callback ran once over the two rounds, so sharing does not also count as closing, nor
    // the reverse.
    EXPECT_EQ(shared, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(Tournaments, TheBannerOpensTheTournamentThatItNames)
{
    // The console command makes the banner appear with this name. Tapping it must fill the cookie
    // and go straight to the details, with no lobby in between.
    console("tournament River Open");
    wait(1s);
    tapText("River Open");
    waitScene(SCR_TOURNAMENT_DETAILS);
    ASSERT_TRUE(global().cookies.selectedTournament);
    EXPECT_EQ(global().cookies.selectedTournament->id.text(), "river-open");
    expectText("Round 2 - Playing");
}

TEST_F(Tournaments, AWaitingOneIsAskedForWhileOpenAndTakesARegistrationAndItsWithdrawal)
{
    // The details scene takes its tournament from the cookie, so it is filled from the server's
    // own data before the scene is entered.
    global().cookies.selectedTournament = local_server::findTournament(server(), "spring-cup");
    link().clearLog();
    scenes::sceneManager().gotoScene(SCR_TOURNAMENT_DETAILS, {});
    waitScene(SCR_TOURNAMENT_DETAILS);
    wait(1s);
    expectText("Spring Cup");
    const std::string registered(MUI.TOURNAMMENT_DETAILS_TAB_TOTAL_REGISTER);
    expectText("9" + registered + "/11");
    expectText(std::string(MUI.PRIZE_LABEL_1) + " 20K");
    expectText(std::string("5 ") + MUI.PRIZE_LABEL_LOWEST_SEVERAL + " 1K");
    EXPECT_EQ(sent(TYPE.GET_TOURNAMENT_DETAIL).size(), 1U);
    // The scene asks once on entering and again at intervals. About nine seconds after entry,
    // counting the wait above, exactly one repeat is due.
    wait(8s);
    EXPECT_EQ(sent(TYPE.GET_TOURNAMENT_DETAIL).size(), 2U);

    // Kept as the base for both later checks: registering takes 1000, and withdrawing gives 900 of
    // it back, which leaves the user 100 short of this sum.
    const auto money = global().user.money;
    tapText(MUI.TOURNAMMENT_DETAILS_TAB_DO_REGISTRATION);
    tapText(MUI.TOURNAMENT_CONFIRMATION_AGREE);
    wait(1s);
    EXPECT_EQ(sent(TYPE.REGISTER_TOURNAMENT).size(), 1U);
    EXPECT_EQ(global().user.money, money - 1000);
    ASSERT_EQ(scenes::sceneManager().overlayName(), SCR_OVERLAY_REGISTER_TOURNAMENT);
    expectText(Util::toNumberWithSymol(money - 1000));  // on the user bar, before the overlay ends
    link().clearLog();
    tapText(MUI.SHARING_BTN_LABEL);
    wait(1s);
    EXPECT_EQ(scenes::sceneManager().overlayName(), "");
    ASSERT_EQ(sent(TYPE.SHARE_TOURNAMENT_INFO).size(), 1U);
    EXPECT_EQ(lastSent(TYPE.SHARE_TOURNAMENT_INFO).data,
              base::Json::object({{"tournamentId", "spring-cup"}, {"language", "en"}}));
    phone().sheets.choose("An");  // the account to sign in to the social network with
    wait(200ms);
    const auto& posts = phone().sandbox.social.posts();
    ASSERT_EQ(posts.size(), 1U);
    EXPECT_EQ(posts[0].title, "Spring Cup");
    EXPECT_EQ(posts[0].name, "Spring Cup");
    EXPECT_EQ(posts[0].caption, "http://localhost:8080");
    EXPECT_EQ(posts[0].description, MUI.TOURNAMENT_GAME_SHARING_INFO);
    phone().sheets.choose("Close");
    // Both numbers have moved by one, from 9 of 11 to 10 of 12; the withdrawal below brings both
    // back.
    expectText("10" + registered + "/12");

    tapText(MUI.TOURNAMMENT_DETAILS_TAB_CANCEL_REGISTRATION);
    tapText(MUI.TOURNAMENT_CONFIRMATION_AGREE);
    wait(1s);
    EXPECT_EQ(global().user.money, money - 100);
    expectText(Util::toNumberWithSymol(money - 100));  // on the user bar
    expectText(MUI.TOURNAMMENT_DETAILS_TAB_DO_REGISTRATION);
    expectText("9" + registered + "/11");

    link().clearLog();
    tapPicture("exit.png");
    waitScene(SCR_TOURNAMENT_LOBBY);
    EXPECT_EQ(sent(TYPE.LEAVE_TOURNAMENT_PAGE).size(), 1U);
    // Longer than the interval between two requests. As the log was cleared before leaving, a
    // count of zero shows that the repeated asking ended with the scene.
    wait(9s);
    EXPECT_EQ(sent(TYPE.GET_TOURNAMENT_DETAIL).size(), 0U);
}

TEST_F(Tournaments, ARefusedRegistrationSaysWhyAndLeavesTheButton)
{
    global().cookies.selectedTournament = local_server::findTournament(server(), "spring-cup");
    scenes::sceneManager().gotoScene(SCR_TOURNAMENT_DETAILS, {});
    waitScene(SCR_TOURNAMENT_DETAILS);
    wait(1s);
    // Delivers a refusal to the client as if the server had answered, without a registration
    // having been sent. Each alert has to be dismissed with OK before the next refusal, so that
    // the texts and the last modal check concern one refusal alone.
    const auto refuse = [this](protocol::Failure failure) {
        deliver({GROUP.CHINESE_CHESS, TYPE.REGISTER_TOURNAMENT, protocol::CODE.FAILED_REQUEST, {}, {}, {}, failure});
        wait(1s);
    };
    refuse({.type = ERROR.FULL_REGISTER});
    expectText(MUI.REGISTER_TOURNAMENT_ERROR_FULL_REGISTER);
    tapText("OK");
    // Without a "content" key the message falls back to a fixed Vietnamese text; the next case has
    // the key, and its text is shown instead.
    refuse({.type = ERROR.ERROR_MESSAGE_FROM_SERVER});
    expectText("Vui lòng liên hệ admin");
    tapText("OK");
    refuse({.type = ERROR.ERROR_MESSAGE_FROM_SERVER, .others = base::Json::object({{"content", "Closed today"}})});
    expectText("Closed today");
    tapText("OK");
    // This kind of failure raises no alert, and the button to register must still be there.
    refuse({.type = ERROR.BET_NOT_FOUND});
    EXPECT_FALSE(engine::runtime().alerts().isModal());
    expectText(MUI.TOURNAMMENT_DETAILS_TAB_DO_REGISTRATION);
}

}  // namespace
