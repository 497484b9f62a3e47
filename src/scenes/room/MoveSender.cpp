/*
 * Sends a move at once and then every five seconds. The timer is also the record that a move is
 * unconfirmed: `confirm` and `cancel` only stop it, and `build_` stays behind until the next
 * `send` replaces it.
 */
#include "scenes/room/MoveSender.h"

#include "core/Global.h"
#include "core/Network.h"
#include "core/Notice.h"

namespace scenes::room {
namespace {

using namespace std::chrono_literals;

constexpr auto resendPeriod = 5s;

}  // namespace

MoveSender::MoveSender()
{
    global().notice->addCallback(lifetime_, [this](const core::Notice& notice) {
        // Going through `send` also restarts the period, so the next repeat comes five seconds
        // after this one.
        if (notice == core::NetworkNotice::CONNECTED_TO_SERVER && isWaiting())
            send(build_);
    });
}

void MoveSender::send(protocol::OutgoingMessage move)
{
    send([move = std::move(move)] { return move; });
}

void MoveSender::send(std::function<protocol::OutgoingMessage()> build)
{
    build_ = std::move(build);
    resend_.every(resendPeriod, [this] { sendNow(); });
    sendNow();
}

void MoveSender::sendNow() const
{
    global().network->tcpSend(build_());
}

bool MoveSender::confirm()
{
    const bool wasWaiting = isWaiting();
    resend_.stop();
    return wasWaiting;
}

}  // namespace scenes::room
