/*
 * Puts a recording store in place of the platform's and checks when a purchase is claimed at the
 * server and when the store hears that it is done. A test reports a transaction through the
 * callback the app gave to init; the service posts the receipt as IN_APP_PURCHASE, and the link
 * answers as answerWith was told. What the service then asks of the store lands in calls, which
 * callsAfter reads and empties.
 */
#include "core/IAPService.h"

#include "ServiceTest.h"
#include "core/Application.h"

namespace core {
namespace {

using platform::StoreTransaction;
using State = StoreTransaction::State;
using Calls = std::vector<std::string>;

// The deliver callback is unset until the app calls init, so transactions can be reported only
// after that. A purchase does nothing here, since the tests report transactions themselves.
struct RecordingStore : platform::Store {
    base::Callback<const StoreTransaction&> deliver;
    Calls calls;
    bool active = true;
    bool hasProducts = true;

    void init(base::Callback<const StoreTransaction&> onTransaction) override { deliver = onTransaction; }
    bool isActive() const override { return active; }
    bool canLoadProducts() const override { return hasProducts; }
    void purchase(const std::string&) override {}
    void restore() override { calls.emplace_back("restore"); }
    void finishTransaction(const StoreTransaction& done) override { calls.push_back("finish " + done.identifier); }

    void consumePurchases(const std::vector<std::string>& products) override
    {
        for (const auto& product : products)
            calls.push_back("consume " + product);
    }

    void loadProducts(const std::vector<std::string>&, base::Callback<const platform::StoreProducts&> onLoaded) override
    {
        // The answer is posted, so it arrives after loadProducts has returned, and the lambda
        // keeps its own copy of the callback until then. "dear" comes first, so finding "cheap" at
        // position 0 later shows that the service reordered the list.
        rig::post([=] { onLoaded({{{"dear", "", 5, 5}, {"cheap", "", 1, 1}}, {}}); });
    }
};

struct AppWithStore {
    explicit AppWithStore(const platform::Platform& p)
        : app({p.files, p.credentials, p.sockets, p.http, p.loopback, p.sound, p.device, p.photos, p.webView, store,
               p.ads, p.push, p.sms, p.social})
    {
    }

    // The store must stay declared before the app: members are built in this order and destroyed
    // in reverse, so the store is there for as long as the app uses it.
    RecordingStore store;
    Application app;
};

class Purchases : public ServiceTest {
protected:
    // The shared_ptr<void> remembers how to delete an AppWithStore, so the run can be ended
    // without knowing its type.
    Purchases()
        : ServiceTest([](const auto& p) -> std::shared_ptr<void> { return std::make_shared<AppWithStore>(p); }, {})
    {
        signInAndListen();
        answerWith(success(GROUP.USER, TYPE.IN_APP_PURCHASE).encode());
    }

    // The cast throws if the current run was built with another store.
    static RecordingStore& store() { return dynamic_cast<RecordingStore&>(global().platform.store); }

    // The default receipt is hexadecimal in angle brackets: 68 69 are the bytes of "hi", which are
    // posted in Base64 as "aGk=". The product follows from the id, so "good" buys "pack-good".
    static void report(const std::string& id, const std::string& receipt = "<6869>", State state = State::Purchased)
    {
        store().deliver({state, id, "pack-" + id, receipt, "signed", ""});
    }

    Calls callsAfter(engine::Duration time = 300ms)
    {
        // The list is emptied on reading, so each check sees just the calls made since the one
        // before.
        wait(time);
        return std::exchange(store().calls, {});
    }
};

TEST_F(Purchases, ATransactionIsFinishedOnlyWhenItsReceiptWasJudged)
{
    const auto refusal = [](std::optional<protocol::Error> error) {
        return failure(GROUP.USER, TYPE.IN_APP_PURCHASE, error).encode();
    };
    // The flag tells whether the server has decided about the receipt. A duplicate or a refused
    // payment is a decision; a refusal without a reason, a server error, a bad token or an
    // unreadable answer is not, and finishing then would drop a purchase nobody has credited.
    const std::pair<std::string, bool> answers[] = {
        {success(GROUP.USER, TYPE.IN_APP_PURCHASE).encode(), true},
        {refusal(ERROR.DUPLICATED_IAP_MESSAGE), true},
        {refusal(ERROR.PAYMENT_FAILURE), true},
        {refusal({}), false},
        {refusal(ERROR.SERVER_SYSTEM_ERROR), false},
        {refusal(ERROR.INVALID_USER_TOKEN), false},
        {"", false},
        {"{", false},
    };
    for (const auto& [answer, isJudged] : answers) {
        // An intercept answers every request, the sign-in's included, so it is taken off before
        // signing in again.
        link().intercept = nullptr;
        signInAndListen();
        answerWith(answer);
        report("a");
        EXPECT_EQ(callsAfter(), isJudged ? Calls{"finish a"} : Calls{}) << answer;
    }
}

TEST_F(Purchases, AnAnswerNeverFinishesAnotherTransaction)
{
    const auto credited = success(GROUP.USER, TYPE.IN_APP_PURCHASE);
    // One body holds the credit twice. The surplus one, like the credit delivered separately
    // below, must not be taken as the answer for another transaction.
    answerWith(credited.encode() + credited.encode());
    link().loseSent(TYPE.IN_APP_PURCHASE);
    report("receiptless", "");
    report("lost");
    report("good");
    report("cancelled", "", State::Cancelled);
    deliver(credited);
    // A cancelled transaction is finished without asking the server. "good" is not finished yet,
    // because the unanswered claim of "lost" is ahead of it.
    EXPECT_EQ(callsAfter(), Calls{"finish cancelled"});

    EXPECT_EQ(callsAfter(20s), Calls{"finish good"});
    // The two claims are those of "lost" and "good"; the other two transactions are never posted.
    EXPECT_EQ(sent(TYPE.IN_APP_PURCHASE).size(), 2U);
    EXPECT_EQ(lastSent(TYPE.IN_APP_PURCHASE).data, Json::parse(R"({
        "receipt":"aGk=", "amount":0, "receiver":"lananh", "vendor":2, "clientStoreName":"Android_GooglePlay",
        "appPaymentName":"ruby", "productIdentifier":"pack-good", "isVelmarind":true})"));
}

TEST_F(Purchases, OnAndroidOnlyTheAnsweredProductIsConsumed)
{
    link().intercept = nullptr;
    phone().device.given.platformName = "Android";
    signInAndListen();
    answerWith(success(GROUP.USER, TYPE.IN_APP_PURCHASE).encode());
    link().loseSent(TYPE.IN_APP_PURCHASE);
    report("lost");
    report("good", "as given");
    global().IAPService->initialize();

    EXPECT_EQ(callsAfter(3s), Calls{"restore"});
    // The consumption follows the finish and names the answered product alone, so "pack-lost"
    // stays untouched.
    EXPECT_EQ(callsAfter(20s), (Calls{"finish good", "consume pack-good"}));
    const auto claim = lastSent(TYPE.IN_APP_PURCHASE).data;
    // On Android the receipt is posted unchanged, together with a signature and a transaction
    // identifier, which the claim in the test above does not have.
    EXPECT_EQ(claim["receipt"], Json("as given"));
    EXPECT_EQ(claim["signature"], Json("signed"));
    EXPECT_EQ(claim["transactionIdentifier"], Json("good"));
}

TEST_F(Purchases, OneMadeWhileOfflineIsPostedByTheNextInitializationEvenWithProductsLoaded)
{
    global().IAPService->initialize();
    EXPECT_EQ(callsAfter(2s), Calls{"restore"});
    EXPECT_EQ(global().productData.validProducts.at(0).productIdentifier, "cheap");

    global().network->tcpClose(CloseReason::Silence);
    report("held");
    EXPECT_EQ(callsAfter(7s), Calls{});

    global().IAPService->initialize();
    // The list holds no second "restore": with the products loaded, initializing again just posts
    // the purchase that was held back.
    EXPECT_EQ(callsAfter(2s), Calls{"finish held"});
}

TEST_F(Purchases, OnlyAnActiveStoreWithoutProductsIsComplainedOf)
{
    store().hasProducts = false;
    // The inactive store comes first, since an alert left from the active round would still be
    // found on the screen.
    for (const bool active : {false, true}) {
        store().active = active;
        global().IAPService->initialize();
        EXPECT_EQ(callsAfter(2s), Calls{});
        EXPECT_EQ(shows("Can not load products"), active);
    }
}

}  // namespace
}  // namespace core
