#pragma once

#include "base/Lifetime.h"
#include "engine/Timer.h"
#include "protocol/Message.h"

namespace scenes::room {

/// Sends a move of any game again and again until the server confirms it. A sending that falls due while there is no
/// socket is lost, so a new socket gets the move at once rather than at the next turn of the period.
class MoveSender {
public:
    MoveSender();

    /// Replaces a move that still waits.
    void send(protocol::OutgoingMessage move);

    /// The same, with the message made anew for each sending, so that it says what holds at that moment.
    void send(std::function<protocol::OutgoingMessage()> build);

    /// False when no move was waiting: the confirmation is a duplicate.
    [[nodiscard]] bool confirm();

    [[nodiscard]] bool isWaiting() const { return resend_.isActive(); }

    /// Gives the move up.
    void cancel() { resend_.stop(); }

private:
    void sendNow() const;

    std::function<protocol::OutgoingMessage()> build_;
    engine::Timer resend_;
    base::Lifetime lifetime_;
};

}  // namespace scenes::room
