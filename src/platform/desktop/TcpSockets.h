/*
 * Declares outgoing connections, which take their TLS settings from a Trust, and a listener for
 * one local line.
 */
#pragma once

#include "platform/Sockets.h"

namespace platform::desktop {

class Trust;

class TcpSockets : public Sockets {
public:
    explicit TcpSockets(const Trust& trust) : trust_(trust) {}

    [[nodiscard]] std::unique_ptr<Connection> connect(const Options& options) override;

private:
    // Held by reference: the Trust must outlive this object, as each connect() passes it on.
    const Trust& trust_;
};

class TcpLoopback : public Loopback {
public:
    explicit TcpLoopback(Post post) : post_(std::move(post)) {}

    [[nodiscard]] std::unique_ptr<Service> awaitLine(int port, base::Callback<const std::string&> onLine) override;

private:
    Post post_;
};

}  // namespace platform::desktop
