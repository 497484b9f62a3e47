/*
 * Tests the transaction overlay's tabs: when a change of tab leads to a request, and to which tab
 * each answer belongs. Timing carries most of these tests, with waits and link latency set so that
 * a touch falls before or after a request or its answer. A table at the end checks the wording of
 * single transactions without opening the overlay.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "local_server/Server.h"
#include "protocol/Transactions.h"
#include "support/Journey.h"
#include "views/transaction/TransactionView.h"

namespace {

using namespace Constants;
using protocol::Transaction;
using protocol::TransactionRequest;

class Transactions : public Journey {
protected:
    void open()
    {
        signIn();
        wait(5s);
        engine::runtime().scenes().showOverlay(SCR_TRANSACTION);
    }

    // Lists the kinds in the order they were asked for. The log is not cleared on opening, so the
    // first entry is the request that the overlay makes by itself.
    std::vector<int> askedKinds() const
    {
        std::vector<int> kinds;
        for (const auto& request : sent(TYPE.GET_TRANSACTION))
            kinds.push_back(request.dataAs<TransactionRequest>().type);
        return kinds;
    }
};

TEST_F(Transactions, AsksForAnotherTabNoSoonerThanASecondAfterTheLastRequest)
{
    open();
    wait(300ms);
    tapText(MUI.CARD_TRADE_LABEL);  // Which lets 100 ms pass.
    EXPECT_TRUE(shows(MUI.NO_TRANSACTION_LABEL));
    // By now 300 + 100 + 450 = 850 ms have passed since opening, so the request for payments is
    // still held back. The next 200 ms carry the clock past the full second, and it goes out.
    wait(450ms);
    EXPECT_EQ(askedKinds(), std::vector{GAME_DATA.TRANSACTION_ALL});
    wait(200ms);
    EXPECT_EQ(askedKinds(), (std::vector{GAME_DATA.TRANSACTION_ALL, GAME_DATA.TRANSACTION_PAYMENT}));

    // Two tabs within the second ask once, for the last.
    tapText(MUI.WIN_LOSE_TRADE_LABEL);
    // Still within a second of the request for payments, so the win and lose tab is replaced
    // before it is ever asked for. Had it been sent, the list would hold four kinds and not three.
    wait(200ms);
    tapText(MUI.ALL_TRADE_LABEL);
    wait(1s);
    EXPECT_EQ(askedKinds(),
              (std::vector{GAME_DATA.TRANSACTION_ALL, GAME_DATA.TRANSACTION_PAYMENT, GAME_DATA.TRANSACTION_ALL}));
}

TEST_F(Transactions, ATabTakesATouchThatMovesALittleOnIt)
{
    open();
    wait(1s);
    const auto at = boxOfText(MUI.CARD_TRADE_LABEL).center();
    // Twelve units sideways still count as a tap on the tab.
    drag(at, at + engine::Point{12, 0});
    wait(1s);
    EXPECT_EQ(askedKinds(), (std::vector{GAME_DATA.TRANSACTION_ALL, GAME_DATA.TRANSACTION_PAYMENT}));
}

TEST_F(Transactions, AnAnswerForATabLeftIsNotListedUnderTheNextOne)
{
    account("lananh");
    console("card lananh 50000");
    // Longer than the time until the tab changes, about 400 ms after opening, so the answer for
    // all transactions arrives while another tab is showing. It must not put the card's 50K there.
    link().latency = 600ms;
    open();
    wait(300ms);
    tapText(MUI.WIN_LOSE_TRADE_LABEL);
    wait(1s);  // The answer for all has come.
    EXPECT_TRUE(shows(MUI.NO_TRANSACTION_LABEL));
    EXPECT_FALSE(shows("50K"));

    tapText(MUI.ALL_TRADE_LABEL);
    wait(3s);
    EXPECT_TRUE(shows("50K"));
    EXPECT_FALSE(shows(MUI.NO_TRANSACTION_LABEL));
}

TEST_F(Transactions, ARequestLostWithItsSocketLeavesTheNextAnswersToTheirTabs)
{
    account("lananh");
    console("card lananh 50000");
    open();
    wait(2s);
    // Slowed only now, after the first page has come, so that the cut below falls between the
    // request and its answer.
    link().latency = 600ms;
    tapText(MUI.CARD_TRADE_LABEL);
    wait(200ms);
    link().cut();  // Before the answer for payments.
    waitUntil([&] { return server().connections().of("lananh").has_value(); });

    // The lost request will never be answered. If it were still counted as pending, the answer for
    // this tab would be taken for the payments and the 50K would not show.
    tapText(MUI.ALL_TRADE_LABEL);
    wait(3s);
    EXPECT_TRUE(shows("50K"));
}

using TransactionDescriptions = Journey;

TEST_F(TransactionDescriptions, FollowTheKindOfEachMovement)
{
    struct Case {
        Transaction transaction;
        std::string description;
    };
    // Each row gives a transaction and its whole text. An amount of 20000 becomes "20,000đ", while
    // 4.99 without a currency keeps its decimals and reads "usd". A card without an amount and an
    // unknown type both give an empty text, and a bank transfer uses its own message in preference
    // to the general label.
    const Case cases[] = {
        {{.transactionType = GAME_DATA.SMS, .amount = 20'000, .currency = "đ", .bonusPercent = 10},
         MUI.TRADE_ADD_MSG + "20,000đ\nSMS, " + MUI.TRADE_BONUS_MSG + " 10%"},
        {{.transactionType = GAME_DATA.CARD, .amount = 50'000, .currency = "đ", .cardVendor = "viettel"},
         MUI.TRADE_ADD_MSG + "50,000đ\nviettel"},
        {{.transactionType = GAME_DATA.IAP, .amount = 4.99}, MUI.TRADE_ADD_MSG + "4.99 usd\nIAP"},
        {{.transactionType = GAME_DATA.CARD}, ""},
        {{.transactionType = GAME_DATA.BET, .referenceUser = "minh", .winner = true}, MUI.WIN_TITLE + " minh"},
        {{.transactionType = GAME_DATA.BANK}, MUI.E_BANKING_TRANSACTION_LABEL},
        {{.transactionType = GAME_DATA.BANK,
          .transactionMsg = protocol::TransactionMessage{"From the bank", "Từ ngân hàng"}},
         "From the bank"},
        {{.transactionType = 99}, ""},
    };
    for (const auto& [transaction, description] : cases)
        EXPECT_EQ(views::describe(transaction), description);
}

}  // namespace
