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

/// The data of PURCHASE_RUBY_CARD, and of the RUBY_PURCHASE_WARNING that follows when no Ruby comes.
struct CardPurchase {
    std::string receiver;
    std::string vendor;
    std::string code;
    std::string serial;
    std::optional<std::string> bonusCode;
    std::optional<std::string> clientStoreName;
    std::string appPaymentName;

    void fields(auto& field)
    {
        field("receiver", receiver);
        field("vendor", vendor);
        field("code", code);
        field("serial", serial);
        field("bonusCode", bonusCode);
        field("clientStoreName", clientStoreName);
        field("appPaymentName", appPaymentName);
    }
};

/// The data of PURCHASE_RUBY_BANK.
struct BankPurchase {
    std::string amount;  ///< The price in đồng, as digits.
    std::string receiver;
    std::optional<std::string> clientStoreName;
    std::string appPaymentName;
    std::optional<std::string> bonusCode;

    void fields(auto& field)
    {
        field("amount", amount);
        field("receiver", receiver);
        field("clientStoreName", clientStoreName);
        field("appPaymentName", appPaymentName);
        field("bonusCode", bonusCode);
    }
};

/// The data of a PURCHASE_RUBY_BANK answer.
struct BankTransfer {
    std::string transactionId;  ///< The address of the bank's payment page.

    void fields(auto& field) { field("transactionId", transactionId); }
};

/// The data of a WATCH_VUNGLE_VIDEO answer.
struct VideoRewardAnswer {
    std::optional<Error> error;

    void fields(auto& field) { field("error", error); }
};

}  // namespace protocol
