#pragma once

#include "platform/Store.h"

#include <deque>

namespace core {

/// Carries purchases from the device's store to the game server, which credits the Ruby. A transaction is finished
/// only when the server has judged its receipt; until then the store keeps delivering it, so no payment is lost.
class IAPService {
public:
    explicit IAPService(platform::Store& store);

    /// A second later, posts the purchases that came while there was no socket and, unless some are loaded, loads the
    /// products into `Global::productData` and restores earlier purchases.
    void initialize();

    void purchase(const std::string& productIdentifier);

    /// Finishes the transaction whose answer is being handled, if there is one.
    void finishTransaction();

private:
    struct Posted {
        platform::StoreTransaction transaction;
        bool isFinished = false;
    };

    void receive(const platform::StoreTransaction& transaction);
    void post(const platform::StoreTransaction& transaction);
    void replayHeldEvents();
    void loadProducts();

    platform::Store& store_;

    /// Oldest first. Requests end in order, so the first is the one being answered.
    std::deque<Posted> transactionQueue_;

    /// What the store reported while there was no socket.
    std::vector<platform::StoreTransaction> eventQueue_;

    base::Lifetime lifetime_;
};

}  // namespace core
