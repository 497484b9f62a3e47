#pragma once

#include "protocol/Types.h"

namespace protocol {

/// The data of IN_APP_PURCHASE.
struct InAppPurchase {
    std::string receipt;
    int amount = 0;
    std::string receiver;
    int vendor = 0;  ///< The build's device type.
    std::optional<std::string> clientStoreName;
    std::string appPaymentName;
    std::string productIdentifier;
    bool isVelmarind = false;
    std::optional<std::string> signature;              ///< Google Play only.
    std::optional<std::string> transactionIdentifier;  ///< Google Play only.

    void fields(auto& field)
    {
        field("receipt", receipt);
        field("amount", amount);
        field("receiver", receiver);
        field("vendor", vendor);
        field("clientStoreName", clientStoreName);
        field("appPaymentName", appPaymentName);
        field("productIdentifier", productIdentifier);
        field("isVelmarind", isVelmarind);
        field("signature", signature);
        field("transactionIdentifier", transactionIdentifier);
    }
};

/// The data of a WATCH_VUNGLE_VIDEO answer.
struct VideoRewardAnswer {
    std::optional<Error> error;

    void fields(auto& field) { field("error", error); }
};

}  // namespace protocol
