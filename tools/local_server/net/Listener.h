#pragma once

#include "local_server/net/Certificates.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace local_server {

class Server;

struct ListenerOptions {
    std::uint16_t port = 0;       ///< 0 takes any free one.
    std::optional<Identity> tls;  ///< Plain transport without.
    bool webOnly = false;         ///< Otherwise the port carries the game socket as well as HTTP.
};

/// A port on 127.0.0.1 that leads to a server, which must outlive it. It runs on Qt's event loop; destroying it closes
/// its connections.
class Listener {
public:
    /// Throws std::runtime_error when the port cannot be had.
    Listener(Server& server, const ListenerOptions& options);
    ~Listener();

    std::uint16_t port() const;

    /// All that clients have sent so far, not counting TLS itself.
    std::size_t bytesReceived() const;

private:
    class Port;
    std::unique_ptr<Port> port_;
};

}  // namespace local_server
