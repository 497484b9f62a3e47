/*
 * Feeds the side bet popup with offers and checks how it lists them, what a user may do with them
 * and what it reports through popupEvent. The fixture signs the user in as lananh, a viewer at a
 * table between red and blue; a test then changes the popup by its setters and reads labels or
 * their positions.
 */
#include "views/chinese_chess/side_bets/BettingViewerPopup.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "support/Reports.h"
#include "support/ViewTest.h"

namespace {

using namespace Constants;
using protocol::Id;
using Popup = views::chess::BettingViewerPopup;

/// Its identifier is the name of the viewer who offers it.
Popup::Bet offer(const std::string& by, protocol::Money amount, const std::string& on)
{
    return {.betId = Id(by), .amount = amount, .betHost = by, .betForUser = on};
}

class SideBetPopup : public ViewTest {
protected:
    SideBetPopup()
    {
        global().user.username = "lananh";
        global().user.money = 10'000;
        global().roomType = GAME_DATA.ROOMFREE;
        global().cookies.gameSettings[GAME_ID::CHINESE_CHESS].beginerBet = {0, 100, 200, 500};
        popup.setHost_Guest_Viewer_Objects({{"red"}}, {{"blue"}});
    }

    // Sides are told apart by position: a name within 100 of the left edge of "red" counts as
    // being in the host's column.
    static bool isOnHostsSide(const std::string& name) { return boxOfText(name).x < boxOfText("red").x + 100; }

    template <class Event>
    Event reported()
    {
        // Takes the whole batch but looks at its first event. An empty batch or another event type
        // throws, which fails the test.
        return std::get<Event>(reports.take().at(0));
    }

    // Members are built before the constructor's body, in this order, so the popup exists before
    // the user is set, and reports must come after the popup whose event it hooks to.
    Popup& popup = blankScreen().add<Popup>();
    Reports<Popup::Event> reports{popup.popupEvent};
};

TEST_F(SideBetPopup, FollowsOffersAsTheyAreMadeTakenAndDropped)
{
    popup.setNext_And_Current_Bet_List({}, {offer("old", 300, "red")});
    EXPECT_FALSE(shows(MUI.BET_NEXT_GAME_LABEL));

    popup.addBetItem(offer("minh", 1'000, "red"));
    popup.addBetItem(offer("thuha", 5'000, "blue"));
    // The total of the offers for the next game, 1,000 + 5,000. The current one of 300 is left out
    // and has no bet button either.
    EXPECT_TRUE(shows("6K"));
    EXPECT_LT(boxOfText("thuha").y, boxOfText("minh").y);
    EXPECT_LT(boxOfText("minh").y, boxOfText(MUI.BET_CURRENT_GAME_LABEL).y);
    EXPECT_EQ(countText(MUI.BET_BUTTON_LABEL), 2U);

    // Thuha bet on blue, so whoever takes the offer stands for red and appears on the host's side.
    popup.updateItemHandShake({Id("thuha"), "songma"});
    EXPECT_TRUE(isOnHostsSide("songma"));
    EXPECT_FALSE(isOnHostsSide("thuha"));

    // A taken offer outlives its maker's leaving, an open one goes with him, and an unknown id
    // changes nothing.
    popup.removeItemBetWhenViewerLeave("thuha");
    popup.removeItemBetWhenViewerLeave("minh");
    popup.removeBetItem(Id("nobody"));
    EXPECT_TRUE(shows("thuha"));
    EXPECT_FALSE(shows("minh"));

    popup.removeBetItem(Id("thuha"));
    EXPECT_FALSE(shows(MUI.BET_NEXT_GAME_LABEL));
    EXPECT_TRUE(shows("old"));
}

TEST_F(SideBetPopup, AViewerTakesAndWithdrawsWhereAPlayerOnlyLooks)
{
    popup.setNext_And_Current_Bet_List({offer("minh", 100, "red"), offer("lananh", 200, "blue")}, {});
    tapText(MUI.BET_BUTTON_LABEL);
    EXPECT_EQ(reported<Popup::ConfirmBet>().betId, Id("minh"));
    tapText(MUI.CANCEL_BET_BUTTON_LABEL);
    EXPECT_EQ(reported<Popup::CancelBet>().betId, Id("lananh"));

    // Now the user is the guest himself, so both offers turn into mere waiting labels.
    popup.setHost_Guest_Viewer_Objects({{"red"}}, {{"lananh"}});
    EXPECT_EQ(countText(MUI.WAITING_BET_LABEL), 2U);
    EXPECT_FALSE(shows(MUI.CREATE_BET_LABEL));
}

TEST_F(SideBetPopup, AnOfferStartsFromTheTablesStakeAndIsNeverFree)
{
    // A stake of 500 is offered as it is, a stake of 100 gives 200, and a stake of 0 gives 100,
    // the lowest entry above zero.
    const std::tuple<protocol::Money, protocol::Money, protocol::Money> moneyStakeAndAmount[] = {
        {10'000, 500, 500}, {10'000, 100, 200}, {0, 0, 100}};
    for (const auto& [money, stake, amount] : moneyStakeAndAmount) {
        global().user.money = money;
        popup.setBetTable(stake);
        tapText(MUI.CREATE_BET_LABEL);
        tapText("blue");
        tapText(MUI.YES_BUTTON_LABEL);
        const auto bet = reported<Popup::CreateBet>();
        EXPECT_EQ(bet.amount, amount);
        EXPECT_EQ(bet.betForUser, "blue");
    }

    popup.setStatusBettingViewer(true);
    tapText(MUI.CREATE_BET_LABEL);
    EXPECT_FALSE(shows(MUI.TITLE_CREATE_BET_LABEL));
}

}  // namespace
