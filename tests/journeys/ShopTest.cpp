/*
 * Walks through the ruby shop: which ways to pay appear, what each sends, and how the credit or
 * the refusal comes back. The fixture signs in, overrides the country and the payment flag in the
 * global state, and lays the shop over the home scene. A card is settled in two steps: the request
 * is answered first, and the credit or refusal follows later. The client keeps watch over a card
 * in between, even with the shop closed, and sends a warning if nothing comes in time. Waits in
 * the tests are therefore measured against the two durations below.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "local_server/Server.h"
#include "local_server/Terms.h"
#include "protocol/Purchases.h"
#include "scenes/Params.h"
#include "support/Journey.h"

#include <algorithm>

namespace {

using namespace Constants;

// Tests wait one second longer than this for the credit or the refusal of a card.
constexpr auto gatewayTime = 3s;
// How long a card may stay unsettled before the client reports it. Tests look shortly before this
// limit and after it, so it has to agree with the client's own.
constexpr auto creditTimeout = 120s;

class Shop : public Journey {
protected:
    /// The device is placed after the start, which would otherwise bring the country's language.
    void open(int country = GAME_DATA.COUNTRY_CODES.VIET_NAM, scenes::BackParams params = {}, bool payment = true,
              const std::string& username = "lananh")
    {
        signIn(username);
        wait(5s);  // The greeting leaves the message bar, which covers the tabs.
        global().settings.countryCode = country;
        global().cookies.payment = payment;  // As a sign-in answer would set it.
        engine::runtime().scenes().showOverlay(SCR_PAYMENT, {.params = params});
        waitScene(SCR_PAYMENT);
    }

    // The number decides the outcome on the local server: 111122223333 is credited, 000000000001
    // is refused, and 999988887777 is taken but never credited. Without a vendor the box stays at
    // "------".
    void fillCard(const std::string& code, bool chooseVendor = true)
    {
        tapText(MUI.CARD_MOBILE_LABEL);
        if (chooseVendor) {
            tapText("------");
            tapText("Viettel");
        }
        fill(MUI.CARD_NUMBER_LABEL, code);
        fill(MUI.CARD_SERIAL_LABEL, "SER-778812");
        tapText(MUI.PURCHASE_BUTTON_LABEL);
        wait(300ms);
    }

    // Expecting the text first makes sure that the tap answers this alert and not another one with
    // the same button.
    void dismiss(const std::string& text)
    {
        expectText(text);
        tapText(MUI.OK_BUTTON_LABEL);
    }

    void close()
    {
        tapPicture("btn_left_arrow.png");
        waitScene(SCR_GAME_CATEGORY);
    }

    // Counts over the whole log of the link, so a repeated report would show as 2.
    std::size_t warnings() const { return sent(TYPE.RUBY_PURCHASE_WARNING).size(); }
};

TEST_F(Shop, ShowsTheWaysThatTheServerAllowsWhereTheDeviceIs)
{
    using Texts = std::vector<const std::string*>;
    // Holds addresses of the labels, so the lookup below matches the label itself rather than its
    // wording. The order is that on screen, from the right.
    const Texts allTabs{&MUI.SMS_MESSAGE_LABEL, &MUI.CARD_BANKING_LABEL, &MUI.CARD_MOBILE_LABEL, &MUI.IAP_LABEL};
    struct Case {
        int country;
        bool payment;
        Texts tabs;
        const std::string* firstTitle;
        bool bonusStrip;
    };
    // Abroad, the SMS and mobile card tabs drop out; with payment off, just the store tab is left.
    // In the US case the store tab is open at first although the bank tab stands to its right.
    const Case cases[] = {
        {GAME_DATA.COUNTRY_CODES.VIET_NAM, true, allTabs, &MUI.PAYMENT_RUBY_BY_SMS, true},
        {GAME_DATA.COUNTRY_CODES.US,
         true,
         {&MUI.CARD_BANKING_LABEL, &MUI.IAP_LABEL},
         &MUI.DESCRIPTION_IAP_LABEL,
         false},
        {GAME_DATA.COUNTRY_CODES.VIET_NAM, false, {&MUI.IAP_LABEL}, &MUI.DESCRIPTION_IAP_LABEL, false},
    };
    for (const auto& [country, payment, tabs, firstTitle, bonusStrip] : cases) {
        open(country, {}, payment);
        expectText(*firstTitle);
        for (const auto* tab : allTabs)
            EXPECT_EQ(shows(*tab), std::ranges::count(tabs, tab) > 0) << country << " " << *tab;
        // They stand from the right edge leftwards.
        for (std::size_t i = 1; i < tabs.size(); ++i)
            EXPECT_LT(boxOfText(*tabs[i]).x, boxOfText(*tabs[i - 1]).x);
        EXPECT_EQ(showsPicture("icon_vip_plus.png"), bonusStrip) << country;
        // With two tabs the strip is missing on the store tab and must appear once the bank tab is
        // chosen.
        if (tabs.size() == 2) {
            tapText(MUI.CARD_BANKING_LABEL);
            EXPECT_TRUE(showsPicture("icon_vip_plus.png"));
        }
        close();
    }
}

TEST_F(Shop, TheSecondSmsOfferIsComposedForItsOwnNumber)
{
    open();
    const auto offer = global().smsConfig->item15.value();
    // Cleared after signing in and opening the shop, so that the check below sees just the traffic
    // that the tap causes.
    link().clearLog();
    tapText(offer.buttonLabel.en);
    wait(300ms);
    const auto& sheets = phone().sheets.shown();
    ASSERT_FALSE(sheets.empty());
    // The username follows the command directly, so any space between them has to be part of the
    // command.
    EXPECT_EQ(sheets.back().message, "To " + offer.number + ":\n" + offer.command + "lananh");
    EXPECT_TRUE(std::ranges::none_of(link().log(), &rig::Link::Crossing::toServer)) << "nothing goes to the server";
}

TEST_F(Shop, TheMessageToSendShowsWholeHoweverLongTheName)
{
    // Nineteen characters, well beyond the thirteen that the registration form already turns down.
    const std::string name = "nguyenthuhuong_1988";
    open(GAME_DATA.COUNTRY_CODES.VIET_NAM, {}, true, name);
    for (const auto& offer : {global().smsConfig->item10.value(), global().smsConfig->item15.value()}) {
        const auto message = offer.command + name;
        ASSERT_TRUE(shows(message)) << describeScreen();
        EXPECT_LE(boxOfText(message).right(), WIDTH);
        // y grows downwards, so the message has to end above the top of its button.
        EXPECT_LT(boxOfText(message).bottom(), boxOfText(offer.buttonLabel.en).y);
    }
}

TEST_F(Shop, ACardWithoutItsVendorIsNotSentAndACreditedOneRaisesTheBalance)
{
    open();
    fillCard("111122223333", false);
    dismiss(MUI.WARINING_PURCHASE_VIA_CARD);
    EXPECT_TRUE(sent(TYPE.PURCHASE_RUBY_CARD).empty());

    const auto before = global().user.money;
    // The number and the serial typed before the alert are still in the form, so adding the vendor
    // is enough; the code checked below proves it.
    tapText("------");
    tapText("Viettel");
    tapText(MUI.GOT_PROMOTION_CODE_LABEL);
    fill(MUI.PROMOTION_CODE_LABEL, "VELMAR10");
    tapText(MUI.PURCHASE_BUTTON_LABEL);
    dismiss(MUI.PURCHASE_RUBY_BY_CARD_SUCCESSFULLY);
    const auto purchase = lastSent(TYPE.PURCHASE_RUBY_CARD).dataAs<protocol::CardPurchase>();
    // The list shows "Viettel", while the request carries the name in lower case.
    EXPECT_EQ(purchase.vendor, "viettel");
    EXPECT_EQ(purchase.code, "111122223333");
    EXPECT_EQ(purchase.bonusCode, "VELMAR10");
    EXPECT_EQ(purchase.receiver, "lananh");

    waitText(MUI.BUYING_RUBY_SUCESS_LABEL, gatewayTime + 1s);
    EXPECT_EQ(global().user.money, before + 126'500);
    tapText(MUI.DISMISS_BUTTON_LABEL);

    // The code went with that purchase only.
    tapText(MUI.PURCHASE_BUTTON_LABEL);
    wait(300ms);
    EXPECT_FALSE(lastSent(TYPE.PURCHASE_RUBY_CARD).dataAs<protocol::CardPurchase>().bonusCode);
    // The second purchase is credited as well, so the full limit passes without a warning.
    wait(creditTimeout);
    EXPECT_EQ(warnings(), 0U);

    // The credit is listed among the payments.
    close();
    engine::runtime().scenes().showOverlay(SCR_TRANSACTION);
    waitScene(SCR_TRANSACTION);
    tapText(MUI.CARD_TRADE_LABEL);
    wait(2s);
    EXPECT_TRUE(shows("viettel")) << describeScreen();
    EXPECT_FALSE(shows(MUI.NO_TRANSACTION_LABEL));
}

TEST_F(Shop, TheCreditOfACardShowsOnceTheAlertThatTookTheCardIsAnswered)
{
    open();
    const auto before = global().user.money;
    fillCard("111122223333");
    expectText(MUI.PURCHASE_RUBY_BY_CARD_SUCCESSFULLY);
    // The balance rises as soon as the credit arrives, but its alert has to queue behind the one
    // still open.
    wait(gatewayTime + 1s);
    ASSERT_GT(global().user.money, before) << "the credit came while the first alert was open";

    dismiss(MUI.PURCHASE_RUBY_BY_CARD_SUCCESSFULLY);
    expectText(MUI.BUYING_RUBY_SUCESS_LABEL);
}

TEST_F(Shop, TheRefusalOfACardThatComesBehindAnotherAlertShowsOnceThatIsAnswered)
{
    open();
    fillCard("000000000001");
    // Announced right after the card is sent, so that this alert is on screen before the refusal
    // falls due.
    console("announce Play fair");
    waitText("Play fair");
    // The refusal is due by now and must be held back, not dropped, while the announcement is
    // open.
    wait(gatewayTime + 1s);
    ASSERT_FALSE(shows(MUI.CARD_INVALID_LABEL)) << "the refusal came before the word from the service";

    dismiss("Play fair");
    expectText(MUI.CARD_INVALID_LABEL);
}

TEST_F(Shop, ACardNeverCreditedIsReportedOnceEvenAfterTheShopCloses)
{
    open();
    fillCard("999988887777");
    dismiss(MUI.PURCHASE_RUBY_BY_CARD_SUCCESSFULLY);
    // Closed while the card is still unsettled, so the watch over it must not depend on the shop's
    // scene.
    close();
    wait(creditTimeout - 5s);
    EXPECT_EQ(warnings(), 0U);
    EXPECT_FALSE(shows(MUI.RUBY_PURCHASE_WARNING_LABEL));
    // The window runs from about 115 to 125 seconds after the purchase, around the limit of 120.
    waitText(MUI.RUBY_PURCHASE_WARNING_LABEL, 10s);
    // Another full limit gives a repeated warning the time to show itself.
    wait(creditTimeout);
    EXPECT_EQ(warnings(), 1U);
    EXPECT_EQ(lastSent(TYPE.RUBY_PURCHASE_WARNING).dataAs<protocol::CardPurchase>().serial, "SER-778812");
}

TEST_F(Shop, ACardRefusedAfterTheShopClosesIsExplainedAndNotWarnedOf)
{
    open();
    fillCard("000000000001");
    close();
    // The refusal has to reach the player on the home scene, with the shop already gone.
    waitText(MUI.CARD_INVALID_LABEL, gatewayTime + 1s);
    tapText(MUI.OK_BUTTON_LABEL);
    // A refusal settles the card and ends the watch, so nothing is reported when the limit passes.
    wait(creditTimeout + 1s);
    EXPECT_EQ(warnings(), 0U);
    EXPECT_FALSE(shows(MUI.RUBY_PURCHASE_WARNING_LABEL));
}

TEST_F(Shop, ABankTransferSendsTheDigitsAndOpensOnePage)
{
    open();
    tapText(MUI.CARD_BANKING_LABEL);
    tapText(MUI.MONEY_LABEL);
    tapText(MUI.MONEY_TYPE + "100,000");
    tapText(MUI.CONTINUE_TO_PAY_LABEL);
    wait(500ms);
    // The amount is shown with its separator, "100,000", and sent as bare digits.
    EXPECT_EQ(lastSent(TYPE.PURCHASE_RUBY_BANK).dataAs<protocol::BankPurchase>().amount, "100000");
    EXPECT_EQ(phone().webView.openPages, 1);
    const auto& url = phone().webView.url;
    ASSERT_TRUE(url.starts_with("http://")) << url;

    // The page's Pay button credits the transfer.
    const auto before = global().user.money;
    const auto path = url.find("/sandbox/bank/");
    // Has to stop the test here, as substr() throws when given npos.
    ASSERT_NE(path, std::string::npos) << url;
    server().serve({"POST", url.substr(path) + "/pay"});
    waitUntil([&] { return global().user.money > before; });
}

TEST_F(Shop, TheBankTabOffersTheBankListOrElseTheCardListWithoutItsFirstRow)
{
    struct Case {
        std::optional<std::vector<protocol::PriceRow>> bank;
        std::vector<std::string> rows;
    };
    // Without a bank list, the card list applies and 10,000 has to be absent. The second list is
    // not sorted, which shows that the box starts with the first row and not with the smallest
    // amount.
    const Case cases[] = {
        {std::nullopt, {"20,000", "50,000", "100,000", "200,000"}},
        {std::vector<protocol::PriceRow>{{30'000, 33'000}, {10'000, 10'000}}, {"30,000", "10,000"}},
    };
    const std::vector<std::string> everyAmount{"10,000", "20,000", "30,000", "50,000", "100,000", "200,000"};
    for (const auto& [bank, rows] : cases) {
        SCOPED_TRACE(rows.front());
        // Set before open(), whose sign-in lets the client pick up the new rates.
        server().state<local_server::Offer>().environment.rubyRates->bank = bank;
        open();
        tapText(MUI.CARD_BANKING_LABEL);
        expectText(MUI.MONEY_TYPE + rows.front());
        tapText(MUI.MONEY_LABEL);
        wait(300ms);
        for (const auto& amount : everyAmount) {
            const auto count = std::ranges::count(texts(), MUI.MONEY_TYPE + amount);
            // The box shows the chosen amount besides the list, so the first row appears twice.
            // With the bank list, 30,000 counts 2, 10,000 counts 1 and 20,000 counts 0.
            const auto expected = std::ranges::count(rows, amount) + (amount == rows.front() ? 1 : 0);
            EXPECT_EQ(count, expected) << amount;
        }
        // Choosing a row closes the list, which leaves the shop ready to be closed.
        tapText(MUI.MONEY_TYPE + rows.back());
        close();
    }
}

TEST_F(Shop, AStorePackReadsItsRubyAndIsCreditedOnce)
{
    open(GAME_DATA.COUNTRY_CODES.US);
    tapText(MUI.MONEY_LABEL);
    wait(300ms);
    expectText("110,000");
    tapText("110,000");
    expectText("110K");

    const auto before = global().user.money;
    // The answer to the store's sheet is arranged before the tap that brings the sheet up.
    phone().sheets.choose("Buy");
    tapText(MUI.CONTINUE_TO_PAY_LABEL);
    waitText(MUI.BUYING_RUBY_SUCESS_LABEL + " 110K Ruby", 5s);
    // Leaves time for a second credit, which would spoil the exact balance below.
    wait(2s);
    EXPECT_EQ(global().user.money, before + 110'000);
    EXPECT_EQ(sent(TYPE.IN_APP_PURCHASE).size(), 1U);
}

TEST_F(Shop, AListAndItsBoxTakeATouchThatMovesALittle)
{
    struct Case {
        int country;
        std::string tab;  ///< Empty for the first tab.
        std::string box;  ///< What opens the list.
        std::string row;
        std::string chosen;
    };
    const Case cases[] = {
        {GAME_DATA.COUNTRY_CODES.VIET_NAM, MUI.CARD_BANKING_LABEL, MUI.MONEY_LABEL, MUI.MONEY_TYPE + "100,000",
         MUI.MONEY_TYPE + "100,000"},
        {GAME_DATA.COUNTRY_CODES.US, "", MUI.MONEY_LABEL, "110,000", "110K"},
        {GAME_DATA.COUNTRY_CODES.VIET_NAM, MUI.CARD_MOBILE_LABEL, "------", "MobiFone", "MobiFone"},
    };
    // Too far for a tap, too short for a swipe: a release alone.
    const auto slide = [this](engine::Point at) { drag(at, at + engine::Point{16, 0}); };
    for (const auto& [country, tab, box, row, chosen] : cases) {
        SCOPED_TRACE(chosen);
        open(country);
        if (!tab.empty())
            tapText(tab);
        const bool isPrice = box == MUI.MONEY_LABEL;
        // Counted while the list is closed; its rows bring further ruby icons, so a higher count
        // means that it is open.
        const auto stones = countPictures("icon_ruby.png");
        // The vendor list is recognised by "Viettel", a row that this test never chooses, so the
        // name cannot come from the box.
        const auto isOpen = [&] { return isPrice ? countPictures("icon_ruby.png") > stones : shows("Viettel"); };
        if (isPrice) {
            // The box and the layer around the list act on a touch that ends on them, too.
            slide(boxOfText(box).center());
            EXPECT_TRUE(isOpen());
            // Starts 40 above the centre of the box, on the layer around the list, and so closes
            // it.
            slide(boxOfText(box).center() - engine::Point{0, 40});
            EXPECT_FALSE(isOpen());
            slide(boxOfText(box).center());
        } else {
            tapText(box);
        }
        wait(300ms);
        EXPECT_TRUE(isOpen());
        slide(boxOfText(row).center());
        wait(300ms);
        EXPECT_FALSE(isOpen()) << "the row was chosen";
        EXPECT_TRUE(shows(chosen)) << describeScreen();
        close();
    }
}

TEST_F(Shop, TheBackKeyDoesWhatTheBackArrowDoes)
{
    int backs = 0;
    // With a callback given, Back calls it and leaves the shop open, so the test hides the overlay
    // itself. Without one, as further below, Back leads to the home scene.
    open(GAME_DATA.COUNTRY_CODES.VIET_NAM, {[&backs] { ++backs; }});
    press(engine::Key::Back);
    wait(200ms);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(scene(), SCR_PAYMENT);
    engine::runtime().scenes().hideOverlay();
    wait(300ms);

    engine::runtime().scenes().showOverlay(SCR_PAYMENT);
    waitScene(SCR_PAYMENT);
    press(engine::Key::Back);
    waitScene(SCR_GAME_CATEGORY);
}

}  // namespace
