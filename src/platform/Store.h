#pragma once

#include "base/Callback.h"
#include "platform/Service.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct StoreProduct {
    std::string productIdentifier;
    std::string localizedPrice;
    std::optional<double> price;
    std::optional<std::int64_t> priceAmountMicros;  ///< Google Play only.
};

struct StoreProducts {
    std::vector<StoreProduct> products;
    std::vector<std::string> invalidProducts;
};

struct StoreTransaction {
    enum class State { Purchased, Restored, Failed, Cancelled, Consumed };

    State state = State::Failed;
    std::string identifier;
    std::string productIdentifier;
    std::string receipt;    ///< May be empty. The App Store writes it as "<0a1b 2c3d>".
    std::string signature;  ///< Google Play only.
    std::string errorString;
};

/// The device's app store. It delivers a purchase again, on `restore` and after a restart, until it is finished.
class Store : public Service {
public:
    /// Names the receiver of every transaction.
    virtual void init(base::Callback<const StoreTransaction&> onTransaction) = 0;

    [[nodiscard]] virtual bool isActive() const = 0;
    [[nodiscard]] virtual bool canLoadProducts() const = 0;
    virtual void loadProducts(const std::vector<std::string>& identifiers,
                              base::Callback<const StoreProducts&> onLoaded) = 0;

    virtual void purchase(const std::string& productIdentifier) = 0;
    virtual void restore() = 0;
    virtual void finishTransaction(const StoreTransaction& transaction) = 0;

    /// Google Play sells a product again only once its last purchase is consumed.
    virtual void consumePurchases(const std::vector<std::string>& productIdentifiers) = 0;
};

}  // namespace platform
