/*
 * Takes what the store reports to the game server and closes it with the store afterwards.
 * Transactions enter through receive, which holds them while there is no socket, finishes the
 * unpaid ones and posts a claim for those with a receipt. Posted ones wait in transactionQueue_,
 * whose front belongs to the answer being handled, so finishTransaction has to be called during
 * that handling. A second after initialize, held transactions are replayed and the products loaded
 * if need be.
 */
#include "core/IAPService.h"

#include "core/Global.h"
#include "core/Logger.h"
#include "core/Network.h"
#include "core/constants/Device.h"
#include "core/constants/Edition.h"
#include "core/util/Store.h"
#include "protocol/Purchases.h"

#include <algorithm>

namespace core {
namespace {

using namespace Constants;
using platform::StoreTransaction;

constexpr auto initializationDelay = 1s;

// Restored purchases count as paid, so what restore brings back is claimed like a new purchase.
bool isPaid(const StoreTransaction& transaction)
{
    return transaction.state == StoreTransaction::State::Purchased ||
           transaction.state == StoreTransaction::State::Restored;
}

protocol::InAppPurchase claimOf(const StoreTransaction& transaction)
{
    protocol::InAppPurchase claim;
    claim.receiver = global().user.username;
    claim.vendor = DEVICES_TYPE;
    claim.clientStoreName = Util::getMarketFriendlyName();
    claim.appPaymentName = APP_PAYMENT_NAME;
    claim.productIdentifier = transaction.productIdentifier;
    claim.isVelmarind = IS_VELMARIND;
    if (IS_ANDROID) {
        claim.receipt = transaction.receipt;
        claim.signature = transaction.signature;
        claim.transactionIdentifier = transaction.identifier;
    } else {
        claim.receipt = Util::getReceipt(transaction.receipt);
    }
    return claim;
}

}  // namespace

IAPService::IAPService(platform::Store& store) : store_(store)
{
    store_.init({lifetime_, [this](const StoreTransaction& transaction) { receive(transaction); }});
}

void IAPService::initialize()
{
    engine::after(initializationDelay, lifetime_, [this] {
        if (!store_.isActive())
            return;
        replayHeldEvents();
        // The products live in Global, so a later initialize neither loads them nor restores
        // again.
        if (global().productData.validProducts.empty())
            loadProducts();
    });
}

void IAPService::purchase(const std::string& productIdentifier)
{
    store_.purchase(productIdentifier);
}

void IAPService::finishTransaction()
{
    // The exchange marks the front as finished, so a second call during the same answer does
    // nothing.
    if (transactionQueue_.empty() || std::exchange(transactionQueue_.front().isFinished, true))
        return;

    const auto& transaction = transactionQueue_.front().transaction;
    store_.finishTransaction(transaction);
    // On Android a product has to be consumed before it can be bought again.
    if (IS_ANDROID)
        store_.consumePurchases({transaction.productIdentifier});
}

void IAPService::receive(const StoreTransaction& transaction)
{
    if (!transaction.errorString.empty())
        global().logger->write(LogLevel::Warning, "Store: " + transaction.errorString);

    // The socket is checked first, so even failed transactions are held until the replay.
    if (!global().network->isExistingSocket())
        eventQueue_.push_back(transaction);
    else if (!isPaid(transaction))
        store_.finishTransaction(transaction);
    else if (!transaction.receipt.empty())
        post(transaction);
}

void IAPService::post(const StoreTransaction& transaction)
{
    // Queued before the request goes out, to keep the queue in the order of the requests. The
    // entry is removed when the request ends, finished or not.
    transactionQueue_.push_back({transaction});
    global().network->httpRequest({protocol::GROUP.USER, protocol::TYPE.IN_APP_PURCHASE, claimOf(transaction)},
                                  {lifetime_, [this] { transactionQueue_.pop_front(); }});
}

void IAPService::replayHeldEvents()
{
    // The queue is emptied before the loop because receive appends to it again when there is still
    // no socket.
    for (const auto& transaction : std::exchange(eventQueue_, {}))
        receive(transaction);
}

void IAPService::loadProducts()
{
    if (!store_.canLoadProducts())
        return global().showAlert("Can not load products");

    const auto onLoaded = [this](const platform::StoreProducts& loaded) {
        global().productData = {loaded.products, loaded.invalidProducts};
        // Products that compare equal keep the store's order.
        std::ranges::stable_sort(global().productData.validProducts, Util::compareIPA);
        store_.restore();
    };
    store_.loadProducts(Util::getProductList(), {lifetime_, onLoaded});
}

}  // namespace core
