/*
 * Tests how the local server sells Ruby, points and items: by card, through a bank page and from
 * the store. A card purchase is answered at once, and its outcome follows as a push when the
 * gateway has decided, so the tests move the server's clock before reading the inbox. Console
 * commands set balances, points and grades, switch payments off and drop connections. Several
 * tests then check that a credit or a refusal is told once, also to a buyer who was away.
 */
#include "Client.h"
#include "local_server/Terms.h"
#include "protocol/Items.h"
#include "protocol/Profile.h"
#include "protocol/Purchases.h"
#include "protocol/SignIn.h"
#include "protocol/VipAccount.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace local_server {
namespace {

using namespace protocol;
using namespace std::chrono_literals;

constexpr Time start = std::chrono::sys_days(std::chrono::year(2026) / 3 / 1) + 9h;

struct Payments : testing::Test {
    Server server{{.now = start}};
    Client lan{server, "lanh"};

    // Sent over the socket, so the direct answer is returned while the later outcome stays in the
    // client's inbox under the same type.
    ServerMessage buyCard(const std::string& code, std::optional<std::string> bonusCode = {})
    {
        return lan.send({GROUP.USER, TYPE.PURCHASE_RUBY_CARD,
                         CardPurchase{.receiver = "lanh",
                                      .vendor = "viettel",
                                      .code = code,
                                      .serial = "SER123456",
                                      .bonusCode = std::move(bonusCode)}});
    }

    // Moves the server's clock past the gateway's decision without any real waiting.
    void waitGateway() { server.advanceTo(server.now() + 5s); }
};

// The code alone decides the outcome. The second card is accepted and then hears nothing, so
// neither a credit nor a refusal may turn up for it.
TEST_F(Payments, ATestCardChoosesItsOutcome)
{
    struct Case {
        std::string code;
        bool accepted;
        std::optional<Money> credit;
        std::optional<Error> refusal;
    };
    const Case cases[] = {
        {"111122223333", true, 115'000, {}},
        {"999988887777", true, {}, {}},
        {"000000000002", false, {}, ERROR.PAYMENT_FAILURE},
        {"000000000004", false, {}, ERROR.BANK_PAYMENT_DISABLED},
        {"not a card", false, {}, ERROR.INCORRECT_CARD_DATA},
    };
    for (const auto& [code, accepted, credit, refusal] : cases) {
        EXPECT_EQ(buyCard(code).succeeded(), accepted) << code;
        waitGateway();
        // Taking the messages out empties the inbox of both types, so the next card starts from
        // nothing.
        const auto credits = lan.take(TYPE.PROFILE_UPDATED);
        const auto verdicts = lan.take(TYPE.PURCHASE_RUBY_CARD);
        ASSERT_EQ(credits.size(), credit ? 1u : 0u) << code;
        if (credit) {
            EXPECT_EQ(credits[0].dataAs<ProfileUpdate>().moneyAdjustment, credit);
        }
        ASSERT_EQ(verdicts.size(), refusal ? 1u : 0u) << code;
        if (refusal) {
            EXPECT_EQ(verdicts[0].errorType(), *refusal);
        }
    }
}

TEST_F(Payments, APromotionCodeAddsATenthOrIsRefused)
{
    EXPECT_EQ(buyCard("111122223333", "WRONG").errorType(), ERROR.INVALID_PROMOTION_CODE);
    EXPECT_TRUE(buyCard("111122223333", "VELMAR10").succeeded());
    waitGateway();
    // A tenth is added to the card's usual credit: 115,000 + 11,500 = 126,500.
    EXPECT_EQ(lan.take(TYPE.PROFILE_UPDATED).at(0).dataAs<ProfileUpdate>().moneyAdjustment, 126'500);
}

TEST_F(Payments, ABankPagePaysOnceAndBoughtRubyEarnsPoints)
{
    server.console().run("points lanh 25");
    // Setting the points may push a profile as well, which must not be counted among the credits
    // below.
    lan.inbox.clear();
    const auto answer = lan.send({GROUP.USER, TYPE.PURCHASE_RUBY_BANK, BankPurchase{.amount = "100000"}});
    const auto address = answer.dataAs<BankTransfer>().transactionId;
    ASSERT_TRUE(address.starts_with("http://")) << address;
    const auto path = address.substr(address.find('/', 7));

    EXPECT_NE(server.serve({"GET", path}).body.find("Pay"), std::string::npos);
    server.serve({"POST", path + "/pay"});
    // Paying the same page a second time must not credit it again.
    server.serve({"POST", path + "/pay"});
    const auto credits = lan.take(TYPE.PROFILE_UPDATED);
    ASSERT_EQ(credits.size(), 1u);
    const auto update = credits[0].dataAs<ProfileUpdate>();
    EXPECT_EQ(update.moneyAdjustment, 115'000);
    // 115,000 Ruby earn 11.5 points, one for each 10,000, which makes 36.5 in all.
    EXPECT_DOUBLE_EQ(update.points.value(), 25 + 11.5);  // Past the first milestone, 30.
    EXPECT_EQ(update.type, GAME_DATA.VIP1);

    // The amount has to be plain digits; a separator gets it refused.
    EXPECT_EQ(lan.send({GROUP.USER, TYPE.PURCHASE_RUBY_BANK, BankPurchase{.amount = "100,000"}}).errorType(),
              ERROR.PAYMENT_FAILURE);
    server.console().run("bank off");
    EXPECT_EQ(lan.send({GROUP.USER, TYPE.PURCHASE_RUBY_BANK, BankPurchase{.amount = "100000"}}).errorType(),
              ERROR.BANK_PAYMENT_DISABLED);
}

/// A new sign-in's answer gives the balance, but not a card refused while the buyer was away.
TEST_F(Payments, ARefusalDecidedWhileTheBuyerIsAwayOutlastsANewSignIn)
{
    ASSERT_TRUE(buyCard("111122223333").succeeded());
    buyCard("000000000002");
    // The connection goes before the gateway has decided, so neither the credit nor the refusal
    // can be delivered at that moment.
    server.console().run("drop lanh");
    waitGateway();
    // Set after the card's credit, so the sign-in must give 42,000 and no older balance may follow
    // it.
    server.console().run("ruby lanh 42000");
    const auto signedIn = lan.signIn("lanh").dataAs<SignInAnswer>();
    ASSERT_TRUE(signedIn.profile);
    EXPECT_EQ(signedIn.profile->money, 42'000);
    ASSERT_TRUE(lan.connect().succeeded());

    const auto refusals = lan.take(TYPE.PURCHASE_RUBY_CARD);
    ASSERT_EQ(refusals.size(), 1U);
    EXPECT_EQ(refusals[0].errorType(), ERROR.PAYMENT_FAILURE);
    EXPECT_EQ(lan.take(TYPE.PROFILE_UPDATED).size(), 0U) << "no balance older than the sign-in's";

    // A second absence shows that the refusal, once delivered, is not kept for another sign-in.
    server.console().run("drop lanh");
    ASSERT_TRUE(lan.signIn("lanh").succeeded());
    ASSERT_TRUE(lan.connect().succeeded());
    for (const auto& message : lan.inbox)
        EXPECT_FALSE(message.isPush()) << "told again: " << message.encode();

    // As many as the transactions that are kept, the latest.
    server.console().run("drop lanh");
    for (int credit = 1; credit <= 205; ++credit)
        server.console().run(fmt::format("card lanh {}", credit));
    // Connects with the token it still has. A new sign-in would give the balance itself and make
    // the waiting credits needless.
    ASSERT_TRUE(lan.connect().succeeded());
    const auto credits = lan.take(TYPE.PROFILE_UPDATED);
    ASSERT_EQ(credits.size(), 200U);
    // Of 205 credits the latest 200 are kept, so the first five are gone and the sixth comes
    // first.
    EXPECT_EQ(credits.front().dataAs<ProfileUpdate>().moneyAdjustment, 6);
    EXPECT_EQ(credits.back().dataAs<ProfileUpdate>().money, server.accounts().find("lanh")->money);
}

TEST_F(Payments, AGradeIsEarnedAtItsMilestone)
{
    struct Case {
        int points;
        int type;
    };
    // Reads the grade from the account after the console has set the points, so the server's own
    // rule is tested.
    const auto gradeAt = [&](int points) {
        server.console().run(fmt::format("points lanh {}", points));
        return server.accounts().find("lanh")->type;
    };
    for (const auto& [points, type] :
         {Case{29, GAME_DATA.REGULAR}, Case{30, GAME_DATA.VIP1}, Case{99, GAME_DATA.VIP1}, Case{100, GAME_DATA.VIP2}})
        EXPECT_EQ(gradeAt(points), type) << points;

    // With the milestone at 0 a user without points would reach it, yet he must stay regular; the
    // first point is what makes him a VIP.
    server.state<Offer>().environment.vipAccount->milestones.vip1 = 0;
    EXPECT_EQ(gradeAt(0), GAME_DATA.REGULAR) << "nobody is a VIP for nothing";
    EXPECT_EQ(gradeAt(1), GAME_DATA.VIP1);
}

// One Ruby below the price is refused, and the exact price is enough and leaves nothing. The pack
// gives a single point, far below the milestones, and the VIP2 set by the console must stand.
TEST_F(Payments, ABalanceOfThePriceBuysAKeyOrPointsAndBoughtPointsLowerNoGradeGivenByHand)
{
    auto& account = *server.accounts().find("lanh");
    server.console().run("type lanh 2");
    struct Case {
        OutgoingMessage purchase;
        Money price;
    };
    for (const auto& [purchase, price] : {
             Case{{GROUP.STORE, TYPE.PURCHASE_A_ITEM, ItemPurchase{Id(1)}}, terms::keyPrice},
             Case{{GROUP.STORE, TYPE.PURCHASE_ACCUMULATED_POINT, PointPackPurchase{1}},
                  terms::vipAccount().packs.at(0).priceInRuby},
         }) {
        SCOPED_TRACE(price);
        account.money = price - 1;
        EXPECT_EQ(lan.send(purchase).errorType(), ERROR.NOT_ENOUGH_RUBY_TO_PURCHASE_ITEM);
        account.money = price;
        EXPECT_TRUE(lan.send(purchase).succeeded());
        EXPECT_EQ(account.money, 0);
    }
    EXPECT_EQ(account.keys, 1);
    EXPECT_EQ(account.points, 1);
    EXPECT_EQ(account.type, GAME_DATA.VIP2);
}

TEST_F(Payments, TheSandboxsFriendsHaveAPictureEachAndNoOtherPathIsServed)
{
    const auto picture = server.serve({"GET", "/sandbox/friends/1001.png"});
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.contentType, "image/png");
    // The first four bytes of each PNG file.
    EXPECT_TRUE(picture.body.starts_with("\x89PNG")) << picture.body.substr(0, 8);
    EXPECT_NE(server.serve({"GET", "/sandbox/friends/1002.png"}).body, picture.body);
    // Only a plain number followed by ".png" is served. A parent directory, an empty name,
    // letters, a query and a number of twenty digits all give 404.
    for (const auto* path : {"/sandbox/friends/../state.json", "/sandbox/friends/.png", "/sandbox/friends/12a.png",
                             "/sandbox/friends/1001.png?size=large", "/sandbox/friends/12345678901234567890.png"})
        EXPECT_EQ(server.serve({"GET", path}).status, 404) << path;
}

TEST_F(Payments, WithheldPaymentIsToldAtTheNextSignIn)
{
    // The client learns of the switch from its next sign-in, and the server refuses the card in
    // any case.
    server.console().run("payment off");
    EXPECT_FALSE(lan.signIn("lanh").dataAs<SignInAnswer>().payment);
    EXPECT_EQ(buyCard("111122223333").errorType(), ERROR.PAYMENT_FAILURE);
}

}  // namespace
}  // namespace local_server
