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
    const auto sendNow = [move = std::move(move)] { global().network->tcpSend(move); };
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
