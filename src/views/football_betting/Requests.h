#pragma once

#include "base/Lifetime.h"
#include "core/Network.h"
#include "protocol/Message.h"

#include <functional>

namespace views::football {

/// The requests of the football screens. Each hears its own answer, so an earlier one's cannot be taken for it. The
/// activity indicator shows while a request that waits is under way, and goes when none is or when this goes. Every
/// refusal is told in one alert.
class Requests {
public:
    Requests() = default;
    Requests(const Requests&) = delete;
    Requests& operator=(const Requests&) = delete;
    ~Requests();

    struct Handlers {
        std::function<void(const protocol::ServerMessage&)> onSuccess;
        std::function<void()> onFailure;  ///< Refused, or no answer came.
        std::function<void()> onEnded;    ///< However it ended, after the others.
    };

    /// Shows the activity indicator until the request has ended. The handlers end with `owner`; a refusal is told
    /// all the same.
    void wait(const base::Lifetime& owner, protocol::OutgoingMessage message, Handlers handlers);

    /// Does not.
    void send(const base::Lifetime& owner, protocol::OutgoingMessage message, Handlers handlers);

private:
    void ask(const base::Lifetime& owner, protocol::OutgoingMessage message, Handlers handlers, bool waits);
    void hear(const core::Network::Answer& answer, protocol::Type type, const Handlers& handlers);
    void setWaiting(int change);

    base::Lifetime lifetime_;
    int waiting_ = 0;
};

/// The text for a refused football request.
[[nodiscard]] std::string failureText(protocol::Error error);

}  // namespace views::football
