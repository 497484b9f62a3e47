#pragma once

#include "platform/Store.h"
#include "platform/sandbox/Sheets.h"

namespace platform::sandbox {

/// Sells every product whose identifier ends in its price, as in "game.5dollards". Its sheet offers "Buy", "Fail" and
/// "Cancel". A receipt's bytes are the transaction's identifier, which is never used twice.
class SandboxStore : public Store {
public:
    SandboxStore(ShowSheet show, Post post);

    void init(base::Callback<const StoreTransaction&> onTransaction) override;
    [[nodiscard]] bool isActive() const override { return true; }
    [[nodiscard]] bool canLoadProducts() const override { return true; }
    void loadProducts(const std::vector<std::string>& identifiers,
                      base::Callback<const StoreProducts&> onLoaded) override;
    void purchase(const std::string& productIdentifier) override;
    void restore() override;
    void finishTransaction(const StoreTransaction& transaction) override;
    void consumePurchases(const std::vector<std::string>& productIdentifiers) override;

    /// Paid for, and neither finished nor consumed.
    [[nodiscard]] const std::vector<StoreTransaction>& unfinished() const { return unfinished_; }

private:
    void sell(const std::string& productIdentifier);
    void report(StoreTransaction transaction, StoreTransaction::State state);

    Sheets sheets_;
    base::Callback<const StoreTransaction&> onTransaction_;
    std::vector<StoreTransaction> unfinished_;
};

}  // namespace platform::sandbox
