#pragma once

#include "base/Callback.h"
#include "platform/Service.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// A TCP connection with keep-alive and no delay. Nothing here waits: poll it. Destroying it closes it.
class Connection : public Service {
public:
    enum class State {
        Connecting,       ///< The TLS handshake included.
        Open,             ///< With TLS: to a server whose certificate chain and host name are verified.
        Failed,           ///< No connection came about in time.
        HandshakeFailed,  ///< Connected, but TLS was refused, not trusted or too slow. Nothing was sent.
        Closed,           ///< Was open. Reported only once everything that arrived has been read.
    };

    [[nodiscard]] virtual State state() const = 0;

    /// Every byte that has arrived since the last call.
    [[nodiscard]] virtual std::string read() = 0;

    /// Returns how many bytes were taken, which may be fewer than given, and is 0 unless the connection is open.
    [[nodiscard]] virtual std::size_t write(std::string_view bytes) = 0;
};

class Sockets : public Service {
public:
    struct Options {
        std::string host;
        int port = 0;
        bool tls = true;
        std::chrono::milliseconds timeout = std::chrono::seconds(5);  ///< For connecting, and again for the handshake.
    };

    [[nodiscard]] virtual std::unique_ptr<Connection> connect(const Options& options) = 0;
};

/// Catches the redirect that ends a sign-in in a browser.
class Loopback : public Service {
public:
    /// Listens on the loopback interface until one connection has sent a line; then closes the connection and the port,
    /// and reports the line without its end. Destroying the result stops listening. Null when the port is not free.
    [[nodiscard]] virtual std::unique_ptr<Service> awaitLine(int port, base::Callback<const std::string&> onLine) = 0;
};

}  // namespace platform
