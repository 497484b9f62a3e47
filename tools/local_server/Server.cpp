/*
 * Turns what a transport hands in into handler calls and lets the answers out once the state is
 * kept. Socket messages and POST "/api" bodies meet in `dispatch`, which decodes the text, finds
 * the sender by token and picks the handler by group and type. Bytes, web requests, disconnections
 * and the passing of time go through `settle`, so messages written by timed jobs are held back in
 * the same way as answers.
 */
#include "local_server/Server.h"

#include "local_server/Features.h"

#include <algorithm>

namespace local_server {

using namespace protocol;

namespace {

/// Where a saved state says when it was kept: milliseconds since the epoch.
constexpr std::string_view keptAtName = "keptAt";

Duration timeAwaySince(const base::Json& saved, Time now)
{
    // A first start, or a state without the mark, counts as no time away.
    if (!saved.isObject() || saved[keptAtName].isNull())
        return Duration::zero();
    Duration keptAt{};
    if (!base::readWholeJson(saved[keptAtName], keptAt))
        throw MisshapenState("the saved \"keptAt\" is no time");
    // A clock that now stands before the saved moment gives zero, not a negative time.
    return std::max(Duration::zero(), now.time_since_epoch() - keptAt);
}

}  // namespace

Server::Server(Options options)
    : log_(std::move(options.log)), keep_(std::move(options.keep)), schedule_(options.now),
      timeAway_(timeAwaySince(options.saved, options.now)), states_(options.saved)
{
    // `serve` takes the first route that fits, so this one wins over any later POST route whose
    // prefix also matches.
    addWebRoute({"POST", "/api", std::bind_front(&Server::serveApi, this)});
    addFeatures(*this);
}

ConnectionId Server::connect(Wire wire)
{
    const auto id = connections_.open(std::move(wire));
    connections_.send(id, {GROUP.COMMON, TYPE.REQUEST_TOKEN, CODE.SERVER_REQUEST});
    return id;
}

void Server::receive(ConnectionId id, std::string_view bytes)
{
    settle([&] {
        for (const auto& text : connections_.cut(id, bytes)) {
            // Handling one message may close the connection; the messages cut from the same bytes
            // after it are then dropped.
            if (connections_.isOpen(id))
                dispatch(text, id, [this, id](const ServerMessage& message) { connections_.send(id, message); });
        }
    });
}

void Server::disconnect(ConnectionId id)
{
    settle([&] { connections_.forget(id); });
}

HttpResponse Server::serve(const HttpRequest& request)
{
    auto response = HttpResponse::notFound();
    settle([&] {
        const auto route = std::ranges::find_if(webRoutes_, [&](const WebRoute& each) {
            return request.method == each.method && request.path.starts_with(each.prefix);
        });
        if (route != webRoutes_.end())
            response = route->handler(request);
    });
    return response;
}

void Server::advanceTo(Time time)
{
    settle([&] { schedule_.advanceTo(time); });
}

base::Json Server::save() const
{
    auto state = states_.save();
    return state.set(keptAtName, base::toJson(now().time_since_epoch()));
}

void Server::settle(const std::function<void()>& work)
{
    connections_.hold();
    try {
        work();
        // Calls may nest, and only the outermost one, with a single hold, keeps the state; an
        // inner one would keep work that is half done.
        if (keep_ && connections_.holds() == 1) {
            // The time is added after the comparison, so its passing alone does not count as a
            // change.
            if (auto state = states_.saveChanged())
                keep_(state->set(keptAtName, base::toJson(now().time_since_epoch())));
        }
    } catch (...) {
        // What was not kept is not confirmed.
        connections_.discardHeld();
        throw;
    }
    connections_.release();
}

void Server::handle(Group group, std::initializer_list<Route> routes)
{
    for (const auto& route : routes)
        routes_.insert_or_assign({group, route.type}, route);
}

void Server::log(const std::string& line) const
{
    if (log_)
        log_(line);
}

void Server::dispatch(std::string_view text, std::optional<ConnectionId> connection, Reply reply)
{
    const auto decoded = Envelope::decode(text);
    // A text that does not decode gets an empty envelope, so that there is still a request to
    // fail. It is answered before `received` can hear of it.
    const auto envelope = decoded.value_or(Envelope());
    auto* sender = envelope.token ? accounts().findByToken(*envelope.token) : nullptr;
    const Request request{*this, envelope, connection, sender, std::move(reply)};
    if (!decoded)
        return request.fail(ERROR.INVALID_MESSAGE_FORMAT);

    const Received arrival{envelope, sender ? sender->username : "", connection.has_value()};
    received.emit(arrival);
    if (loseIncoming && loseIncoming(arrival))
        return;

    const auto route = routes_.find({envelope.group, envelope.type});
    if (route == routes_.end()) {
        log("No handler for " + loggable(envelope));
        return request.fail(ERROR.INVALID_ACTION);
    }
    // A missing or unknown token is refused only here. A handler open to anyone may run with a
    // null `sender`, so it must check that before it calls `user()`.
    if (route->second.access == Access::SignedIn && !sender)
        return request.fail(ERROR.INVALID_USER_TOKEN);
    route->second.handler(request);
}

HttpResponse Server::serveApi(const HttpRequest& request)
{
    HttpResponse response;
    // The reply writes into a local, so it must not be kept beyond this call. A failed request
    // also answers with status 200 and says so in the body; one that `loseIncoming` drops leaves
    // the body empty.
    dispatch(request.body, std::nullopt, [&](const ServerMessage& message) { response.body += message.encode(); });
    return response;
}

}  // namespace local_server
