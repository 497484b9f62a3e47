#pragma once

#include "core/Network.h"
#include "engine/Timer.h"

namespace platform {
class Sockets;
}

namespace core {

/// The long-lived connection to the game server, polled ten times a second.
class SocketChannel {
public:
    using Receiver = std::function<void(const protocol::ServerMessage&)>;

    /// `receiver` gets each message as an event of its own.
    SocketChannel(platform::Sockets& sockets, Receiver receiver);
    ~SocketChannel();

    /// Neither does anything while there is a socket. After a few failures in a row, `reconnect` tells the user.
    void connect();
    void reconnect();

    void send(const protocol::OutgoingMessage& message);
    void close(CloseReason reason);
    [[nodiscard]] bool exists() const { return link_ != nullptr; }

    /// Nothing is read in between, not even from a socket that is opened meanwhile.
    void pause();
    void resume();

private:
    struct Link;

    void poll();
    void finishConnecting();
    void keepAlive();
    void read();
    void deliver(const protocol::ServerMessage& message);
    void flush();
    void lose();
    void drop();

    platform::Sockets& sockets_;
    Receiver receiver_;
    std::unique_ptr<Link> link_;
    engine::Timer poll_;
    bool isPaused_ = false;
    int retryCounter_ = 0;  ///< Attempts since the server was last reached.
    base::Lifetime lifetime_;
};

}  // namespace core
