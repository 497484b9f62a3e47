#pragma once

#include "base/Lifetime.h"
#include "protocol/Message.h"

namespace engine {
class Group;
}

namespace protocol {
struct CardPurchase;
}

// What follows a purchase by phone card or bank transfer.
namespace scenes {

/// Hears card refusals for the whole run: each ends the watch on its card and is explained, whatever screen is current.
class CardRefusals {
public:
    CardRefusals();

private:
    base::Lifetime lifetime_;
};

/// For the buy-Ruby overlay. Shows the answer to a purchase and ignores any other message. A bank's payment page opens
/// in `screen`, whose origin is the screen's corner.
void showPurchaseAnswer(const protocol::ServerMessage& message, engine::Group& screen);

/// The same for a screen over which that overlay may lie: while it does, the answer is left to it.
void showPurchaseAnswerUnlessShopping(const protocol::ServerMessage& message, engine::Group& screen);

/// Warns the user and the server unless the card is credited or refused within two minutes, whatever screen is current
/// by then. Replaces the watch on an earlier card.
void startCardWatchdog(protocol::CardPurchase purchase);

}  // namespace scenes
