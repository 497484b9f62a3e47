/*
 * Shows the payment view and turns its requests into purchases or into closing. Purchases leave
 * over the socket, and their answers come back through serverCallback, which hands them to the
 * shared purchase answers.
 */
#include "scenes/PaymentScene.h"

#include "base/Overloaded.h"
#include "core/Global.h"
#include "core/Network.h"
#include "scenes/PurchaseAnswers.h"
#include "views/payment/PaymentView.h"

namespace scenes {
namespace {

void purchaseViaCard(const protocol::CardPurchase& purchase)
{
    global().network->tcpSend({GROUP.USER, TYPE.PURCHASE_RUBY_CARD, purchase});
    // A card's verdict can take long, so a timer starts along with the request; bank purchases
    // have none.
    startCardWatchdog(purchase);
}

void purchaseViaBank(const protocol::BankPurchase& purchase)
{
    global().network->tcpSend({GROUP.USER, TYPE.PURCHASE_RUBY_BANK, purchase});
}

}  // namespace

void PaymentScene::createScene()
{
    BaseScene::createScene();
    auto& view = group().add<PaymentView>();
    view.dialogEvent.listen(lifetime(), [this](const PaymentRequest& request) {
        std::visit(base::Overloaded{[this](PaymentBack) { onBackActionHandle(); },
                                    [](const protocol::CardPurchase& purchase) { purchaseViaCard(purchase); },
                                    [](const protocol::BankPurchase& purchase) { purchaseViaBank(purchase); }},
                   request);
    });
}

void PaymentScene::onBackActionHandle()
{
    // When onBack is set, the overlay is not hidden here, so the callback has to see to that
    // itself. The local copy keeps the function alive while it runs.
    if (const auto onBack = params<BackParams>().onBack)
        onBack();
    else
        hideOverlay();
}

void PaymentScene::serverCallback(const ServerMessage& message)
{
    showPurchaseAnswer(message, group());
}

}  // namespace scenes
