#pragma once

#include "local_server/Accounts.h"
#include "local_server/Console.h"
#include "local_server/Request.h"
#include "local_server/Schedule.h"
#include "local_server/States.h"

namespace local_server {

struct Options {
    Time now{};
    base::Json saved;                                       ///< What `Server::save` gave in an earlier run.
    std::function<void(const std::string& line)> log = {};  ///< Hears of what a developer should know.
    /// Stores what `Server::save` gives. It is called after each call that changed the state, before any answer to
    /// it leaves, so that nothing the server has confirmed is lost if it stops there.
    std::function<void(const base::Json& state)> keep = {};
};

/// A message that reached the server.
struct Received {
    protocol::Envelope envelope;
    std::string username;  ///< Empty unless the envelope's token was good.
    bool overSocket = false;
};

/// The game server that development and tests talk to. It opens no socket, file or clock of its own: it is handed
/// connections, bytes, web requests and the time, and has answered by the time each call returns.
class Server {
public:
    explicit Server(Options options = {});

    // What a transport calls.

    /// The server speaks first: its token question is written before this returns.
    ConnectionId connect(Wire wire);
    void receive(ConnectionId id, std::string_view bytes);
    void disconnect(ConnectionId id);

    /// POST "/api" and the web routes.
    HttpResponse serve(const HttpRequest& request);

    void advanceTo(Time time);

    /// Runs what a call from outside brings about, then keeps the state that it leaves, and only then lets out
    /// what it wrote to the clients. Every call above does its work so; the console too.
    void settle(const std::function<void()>& work);

    /// Everything that should survive a restart, with the moment it was kept.
    base::Json save() const;

    /// How long the server was away before this run: from the moment its state was last kept to the start; zero at
    /// the first start. Times that should stay as near as they were move by it.
    Duration timeAway() const { return timeAway_; }

    // What the message groups use.

    /// A later handler of a type replaces the earlier one.
    void handle(protocol::Group group, std::initializer_list<Route> routes);
    void addWebRoute(WebRoute route) { webRoutes_.push_back(std::move(route)); }

    /// Sends a BROADCASTING_REQUEST, if the user is online.
    template <class Data = base::Json>
    void push(std::string_view username, protocol::Group group, protocol::Type type, const Data& data = {})
    {
        connections_.send(username, {group, type, protocol::CODE.BROADCASTING_REQUEST, {}, {}, base::toJson(data)});
    }

    /// This server's one T (see States). Its constructor may take the server; its destructor must not use it.
    template <class T>
    T& state()
    {
        if constexpr (std::is_constructible_v<T, Server&>)
            return states_.get<T>(*this);
        else
            return states_.get<T>();
    }

    /// Restores T's saved record now, at the start, which a record of the wrong shape stops: T is otherwise made on
    /// first use, by when the server would have started without a word.
    template <class T>
    void restore()
    {
        state<T>();
    }

    Accounts& accounts() { return state<Accounts>(); }
    Connections& connections() { return connections_; }
    Console& console() { return console_; }
    Schedule& schedule() { return schedule_; }
    Time now() const { return schedule_.now(); }
    const base::Lifetime& lifetime() const { return lifetime_; }
    void log(const std::string& line) const;

    // What tests use, beside the console and `Connections::loseOutgoing`.

    /// Every message that decodes, lost or not, before it is handled.
    base::Signal<Received> received;

    /// A message for which this returns true is neither handled nor answered.
    std::function<bool(const Received&)> loseIncoming;

private:
    using Reply = std::function<void(const protocol::ServerMessage&)>;

    void dispatch(std::string_view text, std::optional<ConnectionId> connection, Reply reply);
    HttpResponse serveApi(const HttpRequest& request);

    std::function<void(const std::string&)> log_;
    std::function<void(const base::Json&)> keep_;
    base::Lifetime lifetime_;
    Schedule schedule_;
    Connections connections_;
    Console console_{*this};
    std::map<std::pair<protocol::Group, protocol::Type>, Route> routes_;
    std::vector<WebRoute> webRoutes_;
    Duration timeAway_;
    States states_;
};

}  // namespace local_server
