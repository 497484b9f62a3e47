/*
 * Plays through football betting as a signed-in player: the lists of upcoming and finished
 * matches, their paging, and the placing, taking and withdrawing of bets. The tests open the
 * lists, mostly go on to one match's bets, and let other players act through the server's console
 * while the app's screen is up. They then compare three things: what is shown, which requests were
 * sent, and the money in the accounts. Changing the link's weather makes requests fail or stay
 * unanswered, and it has to be cleared before a later step can get an answer.
 */
#include "protocol/Football.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Alerts.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "local_server/Accounts.h"
#include "support/Journey.h"

namespace {

using namespace Constants;
using engine::Key;

// Of the seeded matches: one of tomorrow, of the first tournament; one that has its score.
constexpr auto tomorrowsHost = "Đà Nẵng";
// The id of the match whose host is named above: the screen is searched by the host, while console
// commands and requests carry the id.
constexpr auto tomorrowsMatch = "fm03";

/// Tall enough to show the first tournament's matches below those of the days.
class Football : public Journey {
protected:
    Football() : Journey({.screenSize = {320, 1000}}) {}

    void open()
    {
        // The settings lie to the side: dragging from x 310 to 150 brings them in, and their
        // betting entry opens the scene.
        signIn();
        swipe({310, 100}, {150, 100});
        tapText(MUI.PREF_FOOTBALL_BETTING);
        waitScene(SCR_FOOTBALL_BETTING);
        wait(1s);
    }

    void openTomorrowsMatch()
    {
        tapText(tomorrowsHost);
        expectPicture("btn_back.png");
        wait(1s);
    }

    void scrollToEnd(std::string_view text)
    {
        // Stops as soon as the text is in view and gives up after 12 drags without failing, so a
        // missing text shows up only in the caller's next step.
        for (int step = 0; step < 12 && !shows(text); ++step)
            drag({WIDTH / 2, HEIGHT - 60}, {WIDTH / 2, 100});
    }

    // Only for requests that carry a page: the first page of a list is asked for without data.
    static protocol::FootballPage lastPage(const protocol::Envelope& request)
    {
        return request.dataAs<protocol::FootballPage>();
    }

    // Static, so that a lambda without captures can call it while waiting.
    static bool isWaiting() { return engine::runtime().alerts().isActivityIndicatorShown(); }
};

TEST_F(Football, TheSettingsOpenTheUpcomingMatchesByDayAndTournament)
{
    open();
    EXPECT_TRUE(lastSent(TYPE.GET_LIST_ACTIVE_FOOTBALL_GAMES).data.isNull());
    EXPECT_TRUE(shows(MUI.FOOTBALL_BETTING_TOMORROW));
    EXPECT_EQ(countText(tomorrowsHost), 1U);
    EXPECT_EQ(countPictures("football-title-icon-minus.png"), 2U);

    // An open group has a minus and a closed one a plus. Opening the first tournament takes the
    // minuses from 2 to 3, and the match, so far listed only under its day, appears a second time.
    tapPicture("football-title-icon-plus.png");
    expectText(tomorrowsHost);
    EXPECT_EQ(countText(tomorrowsHost), 2U);
    EXPECT_EQ(countPictures("football-title-icon-minus.png"), 3U);
}

TEST_F(Football, FinishedMatchesComeInPagesOfTheFirstPagesSize)
{
    open();
    tapText(MUI.FOOTBALL_BETTING_HAPPENED);
    expectText(MUI.FOOTBALL_BETTING_YESTERDAY);
    EXPECT_TRUE(lastSent(TYPE.GET_LIST_FINISHED_FOOTBALL_GAMES).data.isNull());

    // The third page holds four matches, and the next is still asked for by fifteen.
    for (int page = 2; page <= 4; ++page) {
        scrollToEnd(MUI.FOOT_BALL_BETTING_LOAD_MORE);
        tapText(MUI.FOOT_BALL_BETTING_LOAD_MORE);
        wait(500ms);
        const auto asked = lastPage(lastSent(TYPE.GET_LIST_FINISHED_FOOTBALL_GAMES));
        EXPECT_EQ(asked.pageSize, 15);
        EXPECT_EQ(asked.pageIndex, page);
    }
    // One request without data for the first page, then pages 2, 3 and 4: four in all, so no page
    // was asked for twice.
    EXPECT_EQ(sent(TYPE.GET_LIST_FINISHED_FOOTBALL_GAMES).size(), 4U);

    // A failed page is asked for again; the first page of a tab goes without data once more.
    link().weather = rig::Link::Weather::Refusing;
    tapText(MUI.FOOT_BALL_BETTING_LOAD_MORE);
    wait(500ms);
    link().weather = rig::Link::Weather::Clear;
    tapText(MUI.FOOT_BALL_BETTING_LOAD_MORE);
    wait(500ms);
    // The refused try was for page 5 as well. A failure must not move the paging on, or this would
    // be 6 and a page of matches would be skipped.
    EXPECT_EQ(lastPage(lastSent(TYPE.GET_LIST_FINISHED_FOOTBALL_GAMES)).pageIndex, 5);
    tapText(MUI.FOOTBALL_BETTING_WILL_HAPPEN);
    expectText(tomorrowsHost);

    // A failed first page leaves the tab empty, not under the other tab's list, and load-more asks for it again.
    link().weather = rig::Link::Weather::Refusing;
    tapText(MUI.FOOTBALL_BETTING_HAPPENED);
    wait(500ms);
    EXPECT_TRUE(lastSent(TYPE.GET_LIST_FINISHED_FOOTBALL_GAMES).data.isNull());
    EXPECT_FALSE(shows(tomorrowsHost));
    EXPECT_FALSE(shows(MUI.FOOTBALL_BETTING_YESTERDAY));
    link().weather = rig::Link::Weather::Clear;
    // Counted after the refused try, so that the one added below is the load-more tap alone.
    const auto asked = sent(TYPE.GET_LIST_FINISHED_FOOTBALL_GAMES).size();
    tapText(MUI.FOOT_BALL_BETTING_LOAD_MORE);
    expectText(MUI.FOOTBALL_BETTING_YESTERDAY);
    EXPECT_EQ(sent(TYPE.GET_LIST_FINISHED_FOOTBALL_GAMES).size(), asked + 1);
    EXPECT_TRUE(lastSent(TYPE.GET_LIST_FINISHED_FOOTBALL_GAMES).data.isNull());
    scrollToEnd(MUI.FOOT_BALL_BETTING_LOAD_MORE);
    tapText(MUI.FOOT_BALL_BETTING_LOAD_MORE);
    wait(500ms);
    // Paging starts afresh with the reloaded first page: the next is 2, whatever was reached
    // before the tabs were changed.
    EXPECT_EQ(lastPage(lastSent(TYPE.GET_LIST_FINISHED_FOOTBALL_GAMES)).pageIndex, 2);
}

TEST_F(Football, ANewOverUnderBetListsFirstAndIsWithdrawn)
{
    account("lananh").money = 1'000'000;
    open();
    openTomorrowsMatch();
    tapText(MUI.FOOTBALL_BETTING_OVER_UNDER);
    tapPicture("add_football_ betting.png");
    tapText("20K");
    for (const char* stake : {"50K", "100K", "200K", "500K"})
        EXPECT_TRUE(shows(stake)) << stake;
    EXPECT_EQ(countText("1M"), 2U);
    // The first tap on 20K opened the choice of stakes; this one picks from it.
    tapText("20K");
    tapText(MUI.FOOTBALL_BETTING_CREATE_BET);
    expectText("lananh");

    const auto bet = lastSent(TYPE.ADD_FOOTBALL_BET).dataAs<protocol::NewFootballBet>();
    EXPECT_EQ(bet.footballGameId.text(), tomorrowsMatch);
    EXPECT_EQ(bet.bettingType, protocol::overUnderBet);
    EXPECT_EQ(bet.money, 20'000);
    // No side was tapped, so this is the one the form starts with.
    EXPECT_EQ(bet.hostChooseTeam, "over");
    // A smaller y is higher up: the new bet stands above one that was already there.
    EXPECT_LT(boxOfText("lananh").y, boxOfText("minhthu").y);
    // The stake is taken when the bet is placed, 1,000,000 - 20,000 = 980,000, and withdrawing it
    // below gives back the whole.
    EXPECT_EQ(global().user.money, 980'000);

    tapText(MUI.FOOTBALL_BETTING_CANCEL_BET);
    expectNoText("lananh");
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(global().user.money, 1'000'000);
}

TEST_F(Football, ATakenBetTurnsInPlaceAndASlowerTakerIsTold)
{
    account("lananh").money = 1'000'000;
    for (const char* name : {"minhtri", "thuylinh", "baongoc"})
        account(name).money = 1'000'000;
    console(std::string("football-bet minhtri ") + tomorrowsMatch + " host 90000");
    EXPECT_EQ(account("minhtri").money, 910'000);
    // The console answers with the new bet's id, which is needed to have another player take it
    // later.
    const auto second = console(std::string("football-bet thuylinh ") + tomorrowsMatch + " guest 80000");
    open();
    openTomorrowsMatch();
    // Read before the bet is taken, to show that its row stays where it was and gains the taker's
    // name.
    const double firstRow = boxOfText("minhtri").y;

    tapText(MUI.FOOTBALL_BETTING_ACCEPT_BET);
    expectText("lananh");
    EXPECT_EQ(boxOfText("minhtri").y, firstRow);
    EXPECT_EQ(boxOfText("lananh").y, firstRow);
    EXPECT_EQ(global().user.money, 910'000);
    // The taker puts in the same 90,000 as the host. The host paid when placing the bet and is not
    // charged again.
    EXPECT_EQ(account("lananh").money, 910'000);
    EXPECT_EQ(account("minhtri").money, 910'000);

    // Taken behind the app's back: its list still offers the bet, so the tap below comes too late.
    // Only baongoc pays the 80,000, and lananh stays at 910,000.
    console("football-take baongoc " + second);
    tapText(MUI.FOOTBALL_BETTING_ACCEPT_BET);
    expectText(MUI.FOOTBALL_BETTING_ALREADY_HANDSHAKE_BY_ANOTHER_USER);
    EXPECT_EQ(countText(MUI.FOOTBALL_BETTING_ERROR), 1U);
    EXPECT_EQ(account("lananh").money, 910'000);
    EXPECT_EQ(account("baongoc").money, 920'000);
}

TEST_F(Football, PullingTheBetsDownBringsOnesPlacedMeanwhile)
{
    account("minhtri").money = 1'000'000;
    open();
    openTomorrowsMatch();
    console(std::string("football-bet minhtri ") + tomorrowsMatch + " host 90000");
    // The open list does not learn of new bets by itself, which is why the pull is needed.
    EXPECT_FALSE(shows("minhtri"));

    drag({WIDTH / 2, 250}, {WIDTH / 2, 470});
    wait(2s);
    expectText("minhtri");
}

TEST_F(Football, BackFromTheBetsTheListIsAsItWas)
{
    // The finished days and the first tournament opened make a list longer than the window.
    open();
    tapText(MUI.FOOTBALL_BETTING_HAPPENED);
    expectText(MUI.FOOTBALL_BETTING_YESTERDAY);
    tapPicture("football-title-icon-plus.png");
    wait(300ms);
    const double yesterday = boxOfText(MUI.FOOTBALL_BETTING_YESTERDAY).y;
    drag({WIDTH / 2, HEIGHT - 60}, {WIDTH / 2, HEIGHT - 360});
    wait(1s);
    // The list must really have moved, or finding it at the same place after the return would
    // prove nothing.
    ASSERT_LT(boxOfText(MUI.FOOTBALL_BETTING_YESTERDAY).y, yesterday - 50);

    // The 3 - 0 of today is listed under its day and again, lower, under its tournament.
    const auto before = boxOfText("3 - 0", 1);
    const auto minuses = countPictures("football-title-icon-minus.png");
    tap(before.center());
    expectPicture("btn_back.png");
    tapPicture("btn_back.png");
    wait(1500ms);
    // The same height needs both the scroll position and the opened groups to be kept, since a
    // closed group above would shift the row.
    EXPECT_EQ(boxOfText("3 - 0", 1).y, before.y);
    EXPECT_EQ(countPictures("football-title-icon-minus.png"), minuses);

    // Eight hours ago, 3 - 0; the list goes while the bets are shown, so the score is the header's.
    tapText("3 - 0");
    expectPicture("btn_back.png");
    EXPECT_FALSE(showsPicture("football-title-icon-minus.png"));
    EXPECT_TRUE(shows("3 - 0"));
    EXPECT_FALSE(showsPicture("add_football_ betting.png"));
}

TEST_F(Football, WithoutAServerTheAppStillAnswersAndTheBackKeyCloses)
{
    account("minhtri").money = 1'000'000;
    open();
    // Requests now get no answer at all, so the app is left waiting instead of being told of a
    // failure.
    link().weather = rig::Link::Weather::Silent;
    tapText(MUI.FOOTBALL_BETTING_HAPPENED);
    // The upcoming matches can still be tapped while the other tab's answer is outstanding.
    openTomorrowsMatch();
    EXPECT_TRUE(isWaiting());
    press(Key::Back);
    wait(200ms);
    // Back does nothing while the app waits: the bets are still open, as the tap on their
    // over-under tab shows further down.
    EXPECT_EQ(scene(), SCR_FOOTBALL_BETTING);

    // No answer comes, so the app has to end the wait by itself within this time.
    waitUntil([] { return !isWaiting(); }, 30s);
    tapText(MUI.FOOTBALL_BETTING_OVER_UNDER);
    expectText(MUI.FOOTBALL_BETTING_OVER_TEXT);
    link().weather = rig::Link::Weather::Clear;
    press(Key::Back);
    wait(500ms);
    // Once nothing is awaited, Back leaves the betting scene altogether.
    EXPECT_NE(scene(), SCR_FOOTBALL_BETTING);

    const auto askedBefore = sent(TYPE.GET_LIST_ACTIVE_FOOTBALL_GAMES).size();
    global().events.GO_TO_FOOTBALL_BETTING.emit();
    waitScene(SCR_FOOTBALL_BETTING);
    expectText(tomorrowsHost);
    // Coming back asks for the list anew and starts on the left tab, though the other had been
    // chosen before.
    EXPECT_EQ(sent(TYPE.GET_LIST_ACTIVE_FOOTBALL_GAMES).size(), askedBefore + 1);
    EXPECT_TRUE(showsPicture("tab-left-activate.png"));
    EXPECT_TRUE(showsPicture("tab-right-deactivate.png"));
    const auto own = console(std::string("football-bet lananh ") + tomorrowsMatch + " host 5000");
    openTomorrowsMatch();
    // Taken after the bets were loaded, so the cancel button is still there and the refusal has to
    // come from the server.
    console("football-take minhtri " + own);
    tapText(MUI.FOOTBALL_BETTING_CANCEL_BET);
    expectText(MUI.FOOTBALL_BETTING_CANT_CANCEL_BET);
    EXPECT_EQ(countText(MUI.FOOTBALL_BETTING_ERROR), 1U);
}

}  // namespace
