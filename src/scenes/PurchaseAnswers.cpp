/*
 * Tells the player how a purchase of Ruby ended. Refused cards are handled by CardRefusals, which
 * listens on its own whatever screen is open; screens pass on their messages for the remaining
 * card and bank answers. A card purchase also starts a timer that warns both the player and the
 * server if no verdict stops it in time.
 */
#include "scenes/PurchaseAnswers.h"

#include "base/Lookup.h"
#include "core/Alert.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/util/Text.h"
#include "protocol/Purchases.h"
#include "scenes/Navigation.h"
#include "views/dialogs/WebViewPaymentDialog.h"

#include <optional>

namespace scenes {
namespace {

using namespace Constants;
using protocol::ServerMessage;

constexpr auto creditTimeout = 2min;

void tell(const std::string& text)
{
    global().alert->show(text, {MUI.OK_BUTTON_LABEL});
}

// Gives nothing for an error outside the table, and the callers then show no alert.
std::optional<std::string> refusalOf(protocol::Error error)
{
    return base::lookUp<std::string>(error,
                                     {{ERROR.INCORRECT_CARD_DATA, MUI.CARD_INVALID_LABEL},
                                      {ERROR.PAYMENT_FAILURE, MUI.PAYMENT_FAILURE_LABEL},
                                      {ERROR.TELCO_GATEWAY_UNAVAILABLE, MUI.CARD_PAYMENT_GATEWAY_UNAVAILABLE_LABEL},
                                      {ERROR.INVALID_PROMOTION_CODE, MUI.WRONG_PROMOTION_CODE_LABEL}});
}

/// Refusals are CardRefusals' job.
void purchaseViaCardCallBack(const ServerMessage& answer)
{
    if (answer.succeeded())
        tell(MUI.PURCHASE_RUBY_BY_CARD_SUCCESSFULLY);
}

void purchaseViaBankingCallBack(const ServerMessage& answer, engine::Group& screen)
{
    if (answer.succeeded()) {
        // On success transactionId may hold a web address, which is opened in a dialog on the
        // given screen. Anything else in it shows nothing.
        if (const auto address = answer.dataAs<protocol::BankTransfer>().transactionId; Util::isWebAddress(address))
            screen.add<views::WebViewPaymentDialog>(address);
    } else if (answer.failed() && answer.errorType() == ERROR.BANK_PAYMENT_DISABLED) {
        // Handled apart because refusalOf has no text for it.
        tell(MUI.BANK_PAYMENT_DISABLE_LABEL);
    } else if (answer.failed()) {
        if (const auto refusal = refusalOf(answer.errorType()))
            tell(*refusal);
    }
}

}  // namespace

CardRefusals::CardRefusals()
{
    global().network->addCallback(lifetime_, [](const ServerMessage& message) {
        if (message.is(GROUP.USER, TYPE.PURCHASE_RUBY_CARD) && message.failed()) {
            // Stopped before the text is looked up, so a refusal without a text of its own also
            // prevents the later warning.
            global().buyRubyUnsucessfulTimer.stop();
            // The verdict comes long after the card was taken, whatever is open then, and the player must not miss it.
            if (const auto refusal = refusalOf(message.errorType()))
                global().alert->showInTurn(*refusal, {MUI.OK_BUTTON_LABEL});
        }
    });
}

void showPurchaseAnswer(const ServerMessage& message, engine::Group& screen)
{
    if (message.is(GROUP.USER, TYPE.PURCHASE_RUBY_CARD))
        purchaseViaCardCallBack(message);
    else if (message.is(GROUP.USER, TYPE.PURCHASE_RUBY_BANK))
        purchaseViaBankingCallBack(message, screen);
}

void showPurchaseAnswerUnlessShopping(const ServerMessage& message, engine::Group& screen)
{
    // The payment overlay passes the same message to showPurchaseAnswer itself, so without this
    // check a screen beneath it would report the result a second time.
    if (sceneManager().overlayName() != SCR_PAYMENT)
        showPurchaseAnswer(message, screen);
}

void startCardWatchdog(protocol::CardPurchase purchase)
{
    // The closure owns the purchase, as it runs two minutes after the caller has returned. It is
    // mutable because the receiver is filled in only then, with the name of the user signed in at
    // that moment.
    global().buyRubyUnsucessfulTimer.once(creditTimeout, [purchase = std::move(purchase)]() mutable {
        tell(MUI.RUBY_PURCHASE_WARNING_LABEL);
        purchase.receiver = global().user.username;
        global().network->tcpSend({GROUP.USER, TYPE.RUBY_PURCHASE_WARNING, purchase});
    });
}

}  // namespace scenes
