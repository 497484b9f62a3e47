/*
 * `send` raises the indicator and starts the ten-second timer. A failure notice, the timer, the
 * destructor and the owner's own call all end in `stop`, which may also run when nothing is shown.
 */
#include "scenes/following/Waiting.h"

#include "core/Global.h"
#include "core/Network.h"
#include "core/Notice.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"

#include <utility>

namespace scenes {
namespace {

constexpr auto patience = 10s;

}  // namespace

Waiting::Waiting()
{
    global().notice->addCallback(lifetime_, [this](const core::Notice& notice) {
        using enum core::NetworkNotice;
        if (notice == CONNECTION_IS_CLOSED || notice == CANNOT_CONNECT_TO_SERVER || notice == SENDING_IS_FAILED)
            stop();
    });
}

void Waiting::send(const protocol::OutgoingMessage& message)
{
    auto& network = *global().network;
    if (!network.isExistingSocket())
        return;
    // Up first, so that a send that fails at once, and says so, takes it down again.
    setShown(true);
    patience_.once(patience, [this] { stop(); });
    network.tcpSend(message);
}

void Waiting::stop()
{
    patience_.stop();
    setShown(false);
}

void Waiting::setShown(bool shown)
{
    // Only a change is passed on, so a repeated `stop` makes no second call to the alerts, which
    // the whole runtime shares.
    if (std::exchange(isShown_, shown) != shown)
        engine::runtime().alerts().setActivityIndicator(shown);
}

}  // namespace scenes
