#pragma once

#include "protocol/Types.h"

namespace protocol {

/// The data of GET_TRANSACTION. The answer is a list of `Transaction`, empty after the last page.
struct TransactionRequest {
    std::string username;
    int type = 0;  ///< GAME_DATA.TRANSACTION_ALL, TRANSACTION_PAYMENT or TRANSACTION_GAME.
    int page = 0;  ///< From 0.

    void fields(auto& field)
    {
        field("username", username);
        field("type", type);
        field("page", page);
    }
};

/// What the server says of a transaction, in place of the client's own description.
struct TransactionMessage {
    std::string en;
    std::string vi;

    void fields(auto& field)
    {
        field("en", en);
        field("vi", vi);
    }
};

/// One movement of a user's Ruby.
struct Transaction {
    std::optional<int> transactionType;  ///< GAME_DATA.BET, CARD and so on.
    Money virtualMoney = 0;              ///< The Ruby moved. Spending may come without its sign: see `change`.
    std::optional<std::string> createdDate;
    std::optional<TransactionMessage> transactionMsg;

    // Of a stake.
    std::optional<GameId> gameId;
    std::optional<std::string> referenceUser;  ///< The opponent.
    std::optional<bool> winner;

    // Of a purchase of Ruby.
    std::optional<double> amount;  ///< The price in `currency`; in US dollars for a store purchase.
    std::optional<std::string> currency;
    std::optional<std::string> cardVendor;
    std::optional<std::string> phoneNumber;
    std::optional<double> bonusPercent;

    /// A lost stake, a fee, a bet that was placed, or something bought with Ruby.
    [[nodiscard]] bool isSpending() const;

    /// What it did to the balance.
    [[nodiscard]] Money change() const { return virtualMoney > 0 && isSpending() ? -virtualMoney : virtualMoney; }

    void fields(auto& field)
    {
        field("transactionType", transactionType);
        field("virtualMoney", virtualMoney);
        field("createdDate", createdDate);
        field("transactionMsg", transactionMsg);
        field("gameId", gameId);
        field("referenceUser", referenceUser);
        field("winner", winner);
        field("amount", amount);
        field("currency", currency);
        field("cardVendor", cardVendor);
        field("phoneNumber", phoneNumber);
        field("bonusPercent", bonusPercent);
    }
};

}  // namespace protocol
