#pragma once

#include "protocol/Purchases.h"
#include "views/Kit.h"

#include <variant>

namespace views {

/// What the buy-Ruby page asks of its screen: to go back, or to send a purchase.
struct PaymentBack {};
using PaymentRequest = std::variant<PaymentBack, protocol::CardPurchase, protocol::BankPurchase>;

enum class PaymentTab { Card = 1, Sms, Bank, Store };

/// The ways of buying Ruby, as tabs of one page. The ways that the server allows show; one panel is open at a time,
/// and is made afresh each time its tab is chosen.
class PaymentView : public Group {
public:
    PaymentView();

    Signal<PaymentRequest> dialogEvent;

    [[nodiscard]] PaymentTab currentTab() const { return current_; }
    void open(PaymentTab tab);

private:
    void drawTabs();

    std::vector<PaymentTab> tabs_;  ///< From the right edge leftwards.
    PaymentTab current_ = PaymentTab::Store;
    Handle<Group> tabBar_;
    Handle<Group> panel_;
    Handle<Group> bonusStrip_;
};

}  // namespace views
