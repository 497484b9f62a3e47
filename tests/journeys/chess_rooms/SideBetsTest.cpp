#include "RoomJourney.h"

namespace {

using RoomSideBets = RoomJourney;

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
    for (int round = 0; round < 6; ++round) {
        rival().play();
        player("Other").play();
        settle();
        ASSERT_TRUE(boardAgrees());
    }
    EXPECT_EQ(refreshes(), 1U);

    player("Other").resign();
    expectText("445.5");
    EXPECT_GT(boxOfText(me).y, boxOfText("Punter").y) << "the host's backers are listed in the host's row";
    EXPECT_EQ(global().user.money, account(me).money);
    EXPECT_EQ(account(me).money, 10'446);
    EXPECT_EQ(punter.account().money, 9'500);
}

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
    tap(boxOfPicture("btn_bet.png").center());
    EXPECT_FALSE(shows(MUI.BETTING_TITLE_LABEL));

    player("Punter").join(table());
    player("Punter").offerBet(500, me);
    settle();
    refuse(TYPE.HOST_START_CHINESE_CHESS_TABLE, ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE);
    tapPicture("btn_bet.png");
    expectText(MUI.WAITING_BET_LABEL);
}

}  // namespace
