#pragma once

#include "protocol/Types.h"

namespace protocol {

struct PurchasedItem {
    Id id;
    int quantity = 0;

    void fields(auto& field)
    {
        field("id", id);
        field("quantity", quantity);
    }
};

/// The data of a GET_USER_GAME_DATA answer.
struct UserGameData {
    std::vector<PurchasedItem> purchasedItems;  ///< The first stands for the user's room keys.

    void fields(auto& field) { field("purchasedItems", purchasedItems); }
};

struct StoreItem {
    Id id;
    std::string name;
    Money price = 0;

    void fields(auto& field)
    {
        field("id", id);
        field("name", name);
        field("price", price);
    }
};

/// The data of a GET_LIST_OF_ITEM answer.
struct ItemList {
    std::vector<StoreItem> purchaseItems;

    void fields(auto& field) { field("purchaseItems", purchaseItems); }
};

/// The data of PURCHASE_A_ITEM.
struct ItemPurchase {
    Id id;

    void fields(auto& field) { field("id", id); }
};

}  // namespace protocol
