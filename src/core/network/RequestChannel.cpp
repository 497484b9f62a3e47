/*
 * Posts messages to the server's HTTP API from a queue whose front is the request under way. A
 * request passes through scheduleFirst, postFirst, receive and endFirst, which removes it and
 * schedules the next. The messages of an answer reach receiver_ as posted events, ahead of the
 * request's own callbacks. Timers, posts and the HTTP callback are tied to lifetime_, so they do
 * not outlive the channel.
 */
#include "core/network/RequestChannel.h"

#include "core/Global.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/constants/Edition.h"
#include "core/network/Envelope.h"
#include "engine/Runtime.h"
#include "engine/Timer.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "protocol/Framer.h"

namespace core {
namespace {

constexpr auto requestTimeout = 15s;

std::string apiAddress(const std::string& host)
{
    // Debug builds use plain HTTP on a port of its own; otherwise the API shares the port of the
    // chosen game server.
    if (Constants::DEBUG)
        return "http://" + host + ":" + std::to_string(Constants::UNSECURE_WEB_PORT) + "/api";
    return "https://" + host + ":" + std::to_string(global().PORT) + "/api";
}

platform::HttpRequest postOf(const protocol::Envelope& envelope, const std::string& host)
{
    platform::HttpRequest request;
    request.method = "POST";
    request.url = apiAddress(host);
    request.body = envelope.encode();
    request.headers = {{"Content-Type", "application/json"},
                       {"X-Requested-With", "XMLHttpRequest"},
                       {"Content-Length", std::to_string(request.body.size())}};
    request.timeout = requestTimeout;
    return request;
}

/// Nothing when the request failed or its answer was cut short.
std::optional<std::vector<std::string>> messageTexts(const platform::HttpResponse& response)
{
    if (!response.ok())
        return std::nullopt;
    // An empty body is a good answer with no messages, so it is kept from the parser.
    return response.body.empty() ? std::vector<std::string>() : protocol::parseMessage(response.body);
}

}  // namespace

void RequestChannel::send(protocol::OutgoingMessage message, base::Callback<> onEnded,
                          base::Callback<const Answer&> onAnswer)
{
    requests_.push_back({std::move(message), std::move(onEnded), std::move(onAnswer), {}});
    // Only a request that finds the queue empty starts the work; endFirst starts the others.
    if (requests_.size() == 1)
        scheduleFirst();
}

void RequestChannel::scheduleFirst()
{
    engine::after(0ms, lifetime_, [this] { postFirst(); });
}

void RequestChannel::postFirst()
{
    // Without a server the request ends with no answer, and without a log entry or notice.
    if (!global().HOST)
        return endFirst();

    auto envelope = envelopeOf(requests_.front().message);
    envelope.deviceId = global().platform.device.facts().deviceId;
    global().logger->write(LogLevel::Info, "httpRequest:" + loggable(envelope));
    http_.request(postOf(envelope, *global().HOST),
                  {lifetime_, [this](const platform::HttpResponse& response) { receive(response); }});
}

void RequestChannel::receive(const platform::HttpResponse& response)
{
    if (const auto texts = messageTexts(response)) {
        // The answer exists from here on, even if no message follows, which tells an empty answer
        // from a failed one.
        auto& answer = requests_.front().answer.emplace();
        for (const auto& text : *texts) {
            // A text that cannot be decoded is skipped and the rest still count.
            if (const auto message = protocol::ServerMessage::decode(text)) {
                answer.push_back(*message);
                global().logger->write(LogLevel::Info, "httpResponse:" + loggable(*message));
                engine::runtime().post(base::Callback<>(lifetime_, [this, message] { receiver_(*message); }));
            }
        }
    } else {
        global().logger->write(LogLevel::Error, "httpResponse is error");
        global().notice->fire(NetworkNotice::CANNOT_CONNECT_TO_SERVER);
    }
    // Posted behind the messages, so that receiver_ has seen them before the request ends. Until
    // then the request stays at the front and holds back the next.
    engine::runtime().post(base::Callback<>(lifetime_, [this] { endFirst(); }));
}

void RequestChannel::endFirst()
{
    // The request is moved out because its callbacks run after it has left the queue. By then the
    // next one is scheduled, so a callback may call send: it finds either a queue that is moving
    // or an empty one that it starts itself.
    const auto ended = std::move(requests_.front());
    requests_.pop_front();
    if (!requests_.empty())
        scheduleFirst();
    ended.onEnded();
    ended.onAnswer(ended.answer);
}

}  // namespace core
