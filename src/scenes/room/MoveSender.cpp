#include "scenes/room/MoveSender.h"

#include "core/Global.h"
#include "core/Network.h"

namespace scenes::room {
namespace {

using namespace std::chrono_literals;

constexpr auto resendPeriod = 5s;

}  // namespace

void MoveSender::send(protocol::OutgoingMessage move)
{
    send([move = std::move(move)] { return move; });
}

void MoveSender::send(std::function<protocol::OutgoingMessage()> build)
{
    const auto sendNow = [build = std::move(build)] { global().network->tcpSend(build()); };
    resend_.every(resendPeriod, sendNow);
    sendNow();
}

bool MoveSender::confirm()
{
    const bool wasWaiting = isWaiting();
    resend_.stop();
    return wasWaiting;
}

}  // namespace scenes::room
