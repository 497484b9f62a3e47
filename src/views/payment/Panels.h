#pragma once

// The four ways of buying Ruby, one panel each. A panel is laid out below the top bar and above `bottom`.

#include "protocol/Purchases.h"
#include "views/Kit.h"

namespace views {

class Combobox;
class PromotionCode;
class TextField;

/// A prepaid card of a telephone company.
class CardPanel : public Group {
public:
    explicit CardPanel(double bottom);

    /// A purchase with every field filled in.
    Signal<protocol::CardPurchase> popupEvent;

private:
    void purchase();
    void showFields(bool shown);

    TextField* number_ = nullptr;
    TextField* serial_ = nullptr;
    PromotionCode* promotion_ = nullptr;
    Combobox* vendors_ = nullptr;
    bool isVendorChosen_ = false;
};

/// A text message to the service's number. It tells the game server nothing.
class SmsPanel : public Group {
public:
    SmsPanel();
};

/// A bank transfer, which is completed on the bank's page.
class BankPanel : public Group {
public:
    BankPanel();

    Signal<protocol::BankPurchase> popupEvent;
};

/// A purchase in the device's store.
class StorePanel : public Group {
public:
    StorePanel();
};

}  // namespace views
