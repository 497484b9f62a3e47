/*
 * Drives a game client through side betting in a chess room and checks what its screen shows
 * against the accounts and tables of a local server. House players sit, offer, take and play on
 * the server's side, while the user's part is mostly done by tapping pictures and texts. A bet
 * runs from an offer, through its taking by another viewer, to the settlement when one of the two
 * players resigns. Some tests also feed the client refusals, answers and pushes of their own
 * choosing, to reach states that ordinary play would not give on demand.
 */
#include "RoomJourney.h"
#include "base/Pattern.h"
#include "core/util/Assets.h"
#include "core/util/GameRules.h"
#include "core/util/Money.h"
#include "protocol/chess/Room.h"

#include <algorithm>

namespace {

using protocol::Money;
using protocol::chess::ViewerBet;
using RoomSideBets = RoomJourney;

/// `backer` takes an offer of `offerer` on `player` to win.
void back(local_server::chess::HousePlayer& offerer, local_server::chess::HousePlayer& backer, Money amount,
          const std::string& player)
{
    // The offerer backs `player` and the taker gets the opposite side: when "Other" resigns after
    // an offer on "Other", it is the taker who gains. A failed assertion here returns from this
    // helper only, so the calling test goes on.
    const auto offer = offerer.offerBet(amount, player);
    ASSERT_TRUE(offer.succeeded());
    ASSERT_TRUE(backer.takeBet(offer.dataAs<ViewerBet>().betId).succeeded());
}

// The user's offer backs the host, so the resignation of "Other" wins it. The stake of 500 gains
// 446, which lifts the user from 10,000 to 10,446 and leaves Punter, who took the other side, with
// 9,500.
TEST_F(RoomSideBets, AViewersOfferIsTakenAndSettledWithAMysteryGame)
{
    watch({.time = 10min, .bet = 500, .isMystery = true});
    auto& punter = player("Punter");
    punter.join(table());
    tapPicture("btn_bet.png");
    tapText(MUI.CREATE_BET_LABEL);
    tapText(MUI.YES_BUTTON_LABEL);
    expectText(MUI.CANCEL_BET_BUTTON_LABEL);
    ASSERT_EQ(table().nextGameBets.size(), 1U);
    EXPECT_EQ(table().nextGameBets[0].amount, 500);

    punter.takeBet(table().nextGameBets[0].betId);
    expectText("Punter " + MUI.NOTIFY_CONFIRM_BET);
    wait(5s);
    tapPicture("btn_left_arrow.png");

    player("Other").ready();
    rival().start();
    settle();
    // The boards are compared after each round, so a disagreement stops the test in the round that
    // caused it and not at the end of the game.
    for (int round = 0; round < 6; ++round) {
        rival().play();
        player("Other").play();
        settle();
        ASSERT_TRUE(boardAgrees());
    }
    EXPECT_EQ(refreshes(), 1U);

    player("Other").resign();
    expectText("446");
    EXPECT_GT(boxOfText(me).y, boxOfText("Punter").y) << "the host's backers are listed in the host's row";
    // The balance the client holds must equal the server's, and only then is the server's compared
    // with the expected number.
    EXPECT_EQ(global().user.money, account(me).money);
    EXPECT_EQ(account(me).money, 10'446);
    EXPECT_EQ(punter.account().money, 9'500);
}

TEST_F(RoomSideBets, AWonBetIsWorthTheSameWholeRubyInTheRoomAsOnTheServer)
{
    // The stake times the take ratio, rounded, less the fee of one percent rounded down.
    const std::pair<Money, Money> cases[] = {{500, 446}, {1'000, 891}, {2'000, 1'782}, {100, 90}, {105, 95}};
    auto& table = *rival().host();
    auto& offerer = player("Punter");
    auto& backer = player("Backer");
    player("Other").sitAt(table);
    offerer.join(table);
    backer.join(table);
    for (const auto& [stake, gain] : cases) {
        // With a ratio of 0.9, a stake of 500 gives 450 less a fee of 4, which is 446. A stake of
        // 105 gives 94.5, rounded to 95, and its fee rounds down to 0. The same numbers are then
        // asked of a real settlement on the server.
        EXPECT_EQ(Util::bonusBettingForUserWin(stake, 1), gain) << stake;
        // Read before the stake leaves the purse, so the difference at the end is the net gain and
        // not the whole payout.
        const Money before = backer.account().money;
        back(offerer, backer, stake, "Other");
        player("Other").ready();
        ASSERT_TRUE(rival().start().succeeded());
        player("Other").resign();
        EXPECT_EQ(backer.account().money - before, gain) << stake;
    }
}

// Binh backs the user in both bets, once by offering on him and once by taking Chi's offer on the
// rival. An and Chi therefore hold the rival's side, and the rival's resignation makes Binh the
// only winner, with 446 + 179 = 625.
TEST_F(RoomSideBets, TheResultNamesTheBackersOfEachSideOnceAndWhatTheWinnersGain)
{
    host();
    rival().sitAt(table());
    for (const char* viewer : {"An", "Binh", "Chi"})
        player(viewer).join(table());
    back(player("Binh"), player("An"), 500, me);
    back(player("Chi"), player("Binh"), 200, "Rival");
    rival().ready();
    tapText("Start (");
    settle();
    rival().resign();

    // Binh won both bets, and the winners gain 446 and 179.
    expectText("625");
    // Binh has two bets on the same side, and the name may still appear only once.
    EXPECT_EQ(std::ranges::count(texts(), "Binh"), 1);
    EXPECT_TRUE(shows("An,Chi"));
    EXPECT_GT(boxOfText("Binh").y, boxOfText("An,Chi").y) << "the user's backers are listed in his row";
    EXPECT_GT(boxOfText("625").y, boxOfText(MUI.LOSE_MSG).y);
}

TEST_F(RoomSideBets, ATakenBetLowersTheBalancesOfBothViewersInTheList)
{
    playAsHost();
    for (const char* viewer : {"Punter", "Backer"})
        player(viewer).join(table());
    settle();
    back(player("Punter"), player("Backer"), 500, me);
    settle();
    swipe({2, 240}, {280, 240});
    expectText("9.5K");
    // The leading space keeps a longer number such as "19.5K" from being counted. Both viewers
    // fall from 10,000 to 9,500, since the taker stakes as much as the offerer.
    const auto lowered = [](const std::string& text) { return text.ends_with(" 9.5K"); };
    EXPECT_EQ(std::ranges::count_if(texts(), lowered), 2) << describeScreen();
}

// The text depends on the request as well as on the error. NOT_ENOUGH_RUBY_TO_BET reads
// differently for an offer and for a taking, and AN_INVALID_ACTION is explained for a taking but
// passes silently for an offer.
TEST_F(RoomSideBets, ARefusalIsExplainedByWhatWasRefused)
{
    watch();
    Util::setLanguage(core::Language::Vietnamese);  // Its texts for a refused offer and a refused taking differ.
    const std::string money = Util::toNumberWithSymol(global().user.money);
    const std::tuple<protocol::Type, protocol::Error, std::string> cases[] = {
        {TYPE.ADD_A_BET, ERROR.NOT_ENOUGH_RUBY_TO_BET, base::formatPattern(MUI.NOT_ENOUGH_RUBY_TO_BET, money)},
        {TYPE.CONFIRM_A_BET, ERROR.NOT_ENOUGH_RUBY_TO_BET,
         base::formatPattern(MUI.CONFIRM_BET_NOT_ENOUGH_MONEY, money)},
        {TYPE.CONFIRM_A_BET, ERROR.AN_INVALID_ACTION, MUI.CONFIRM_BET_SLOW_WITH_ORTHER_USER},
        {TYPE.ADD_A_BET, ERROR.WRONG_ROLE, MUI.WRONG_ROLE_BETTING},
        {TYPE.ADD_A_BET, ERROR.ALREADY_BET, MUI.ALREADY_BET_BETTING},
        {TYPE.REMOVE_A_BET, ERROR.CANNOT_BE_REMOVED, MUI.CANNOT_BE_REMOVED_BETTING},
        {TYPE.CONFIRM_A_BET, ERROR.BET_NOT_FOUND, MUI.BET_NOT_FOUND_BETTING},
        {TYPE.ADD_A_BET, ERROR.AN_INVALID_ACTION, ""},
        {TYPE.REMOVE_A_BET, ERROR.INVALID_BET, ""},
    };
    for (const auto& [type, error, text] : cases) {
        refuse(type, error);
        settle();
        // An empty text stands for a refusal that opens no dialog, so there is no button to
        // dismiss afterwards.
        if (text.empty()) {
            EXPECT_FALSE(shows(MUI.OK_BUTTON_LABEL)) << describeScreen();
            continue;
        }
        EXPECT_TRUE(shows(text)) << describeScreen();
        // The dialog must be closed before the next case, or its button would still be on the
        // screen when a silent refusal is checked.
        tapText(MUI.OK_BUTTON_LABEL);
    }
}

// An offer disappears in two ways here: its maker cancels it, or its maker leaves the room. A
// taken one stays on the table with the user as `betGuest`, and the betting panel closes once a
// player gets up.
TEST_F(RoomSideBets, OffersAreWithdrawnTakenOrGoWithTheirMaker)
{
    watch();
    tapPicture("btn_bet.png");
    tapText(MUI.CREATE_BET_LABEL);
    tapText(MUI.YES_BUTTON_LABEL);
    tapText(MUI.CANCEL_BET_BUTTON_LABEL);
    expectNoText(MUI.BET_NEXT_GAME_LABEL);

    auto& punter = player("Punter");
    punter.join(table());
    punter.offerBet(500, "Other");
    expectText(MUI.BET_BUTTON_LABEL);
    punter.leave();
    expectNoText(MUI.BET_NEXT_GAME_LABEL);

    punter.join(table());
    punter.offerBet(500, "Other");
    tapText(MUI.BET_BUTTON_LABEL);
    expectNoText(MUI.BET_BUTTON_LABEL);
    EXPECT_EQ(table().nextGameBets.at(0).betGuest, me);

    refuse(TYPE.CONFIRM_A_BET, ERROR.AN_INVALID_ACTION);
    tapText(MUI.OK_BUTTON_LABEL);
    player("Other").leave();
    expectNoText(MUI.BETTING_TITLE_LABEL);
}

// The user's open offer would normally bar another one. After the guest has left and a guest has
// joined, the button to confirm a new offer must be there again, although the old offer is still
// in the table's details.
TEST_F(RoomSideBets, AnEmptySeatLiftsTheBarOnASecondOffer)
{
    watch();
    tapPicture("btn_bet.png");
    tapText(MUI.CREATE_BET_LABEL);
    tapText(MUI.YES_BUTTON_LABEL);
    expectText(MUI.CANCEL_BET_BUTTON_LABEL);
    tapPicture("btn_left_arrow.png");

    // The server still lists the offer while the seat is empty.
    auto details = table().details();
    // Copied before the reset, because the push below needs the same guest to take the seat again.
    const auto guest = details.guest;
    details.guest.reset();
    details.status = GAME_STATUS.NEW;
    answer(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE, base::toJson(details), TAG::FORCE);
    push(GROUP.CHINESE_CHESS, TYPE.GUEST_JOINS_CHINESE_CHESS_TABLE, *guest);
    settle();
    tapPicture("btn_bet.png");
    tapText(MUI.CREATE_BET_LABEL);
    expectText(MUI.YES_BUTTON_LABEL);
}

TEST_F(RoomSideBets, APlayerSeesBetsOnceThereAreAnyAndAFailedStartKeepsThem)
{
    host();
    rival().sitAt(table());
    settle();
    // There is no bet yet, so the tap by a seated player must open nothing.
    tap(boxOfPicture("btn_bet.png").center());
    EXPECT_FALSE(shows(MUI.BETTING_TITLE_LABEL));

    player("Punter").join(table());
    player("Punter").offerBet(500, me);
    settle();
    // The refused start must leave Punter's offer in place, which the waiting label then shows.
    refuse(TYPE.HOST_START_CHINESE_CHESS_TABLE, ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE);
    tapPicture("btn_bet.png");
    expectText(MUI.WAITING_BET_LABEL);
}

}  // namespace
