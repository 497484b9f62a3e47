#pragma once

#include "base/Signal.h"
#include "protocol/Framer.h"
#include "protocol/Message.h"

namespace local_server {

enum class ConnectionId : int {};

/// The client's end of a socket. `write` must not call back into the server.
struct Wire {
    std::function<void(std::string_view bytes)> write;
    std::function<void()> close;
    /// A house player reads each answer as its request returns, so nothing sent to it is held.
    bool isHouse = false;
};

/// The open sockets, and who has shown a token on each. A user has at most one.
/// Naming a connection that is gone, or a user who has none, does nothing.
class Connections {
public:
    ConnectionId open(Wire wire);

    /// The client went away.
    void forget(ConnectionId id);

    /// Hangs up on the client.
    void close(ConnectionId id);

    /// The texts of the messages that these bytes complete.
    std::vector<std::string> cut(ConnectionId id, std::string_view bytes);

    /// Gives the connection to a user, and hangs up on the user's earlier one.
    void bind(ConnectionId id, const std::string& username);

    /// The user goes offline; the socket stays open for the client to close.
    void unbind(const std::string& username);

    /// A muted connection stays open, but nothing passes either way.
    void mute(ConnectionId id, bool muted = true);

    bool isOpen(ConnectionId id) const { return open_.contains(id); }
    std::optional<ConnectionId> of(std::string_view username) const;
    std::vector<std::string> onlineUsers() const;

    void send(ConnectionId id, const protocol::ServerMessage& message);
    void send(std::string_view username, const protocol::ServerMessage& message);

    /// From `hold` to its `release`, what is written to a client's socket, and a hang-up, waits in order; the last
    /// release lets it go. Holds nest.
    void hold() { ++holds_; }
    void release();
    /// Forgets what waits, and every hold.
    void discardHeld();
    int holds() const { return holds_; }

    // Both carry the user's name. A connection that replaces another raises neither.
    base::Signal<std::string> cameOnline;
    base::Signal<std::string> wentOffline;
    /// The user's name, at every sign-in, one that replaces a live connection included.
    base::Signal<std::string> signedIn;

    /// For tests: a message for which this returns true is lost on its way to that user.
    std::function<bool(const std::string& username, const protocol::ServerMessage&)> loseOutgoing;

private:
    struct Connection {
        Wire wire;
        protocol::Framer framer;
        std::string username;
        bool muted = false;
    };

    Connection* find(ConnectionId id);

    /// Writes to the wire, or hands the wire over, now or once the holds are released.
    void perform(const Wire& wire, std::function<void()> action);

    std::map<ConnectionId, Connection> open_;
    int opened_ = 0;
    int holds_ = 0;
    std::vector<std::function<void()>> held_;
};

}  // namespace local_server
