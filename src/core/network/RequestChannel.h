#pragma once

#include "base/Callback.h"
#include "protocol/Message.h"

#include <deque>

namespace platform {
class Http;
struct HttpResponse;
}  // namespace platform

namespace core {

/// One POST for each message, one at a time, so that answers come in the order of their requests.
class RequestChannel {
public:
    using Receiver = std::function<void(const protocol::ServerMessage&)>;

    /// The messages that answered one request; nothing when it failed in transport or had no server to go to.
    using Answer = std::optional<std::vector<protocol::ServerMessage>>;

    /// `receiver` gets each message of an answer as an event of its own.
    RequestChannel(platform::Http& http, Receiver receiver) : http_(http), receiver_(std::move(receiver)) {}

    /// `onAnswer` runs after `onEnded`.
    void send(protocol::OutgoingMessage message, base::Callback<> onEnded, base::Callback<const Answer&> onAnswer = {});

private:
    struct Request {
        protocol::OutgoingMessage message;
        base::Callback<> onEnded;
        base::Callback<const Answer&> onAnswer;
        Answer answer;
    };

    void scheduleFirst();
    void postFirst();
    void receive(const platform::HttpResponse& response);
    void endFirst();

    platform::Http& http_;
    Receiver receiver_;
    std::deque<Request> requests_;  ///< The first is under way.
    base::Lifetime lifetime_;
};

}  // namespace core
