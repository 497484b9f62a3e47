#pragma once

#include "base/Lifetime.h"
#include "engine/Timer.h"
#include "protocol/Message.h"

namespace scenes {

/// The activity indicator of a screen that waits for an answer on the socket. The indicator takes every touch and
/// key, so it shows only for a request that went out, and goes with the first message that comes, when the
/// connection fails, after a while without an answer, and when the screen is left.
class Waiting {
public:
    Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
    ~Waiting() { stop(); }

    /// Sends over the socket, and waits unless there is no socket to send on.
    void send(const protocol::OutgoingMessage& message);

    void stop();

private:
    void setShown(bool shown);

    bool isShown_ = false;
    engine::Timer patience_;
    base::Lifetime lifetime_;
};

}  // namespace scenes
