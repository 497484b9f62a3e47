#pragma once

#include "protocol/Message.h"

#include <QTcpSocket>

#include <cstdint>

/// Where a `local-server` listens, as its ready line tells.
struct Ports {
    std::uint16_t game = 0;
    std::uint16_t web = 0;
};

/// A user of a `local-server` that runs without TLS: requests over HTTP to its web port, and a socket to its game
/// port. The token outlives a restart of the server, which may listen elsewhere then.
class User {
public:
    explicit User(Ports ports) : ports(ports) {}

    /// POST "/api". Gives an empty message when nothing was answered. A successful sign-in's token is kept.
    protocol::ServerMessage post(const protocol::OutgoingMessage& message);
    protocol::ServerMessage signIn(const std::string& username, const std::string& password);

    /// Opens a socket and answers the token question; gives all that the server then sends, up to its answer to a
    /// question asked after the token.
    std::vector<protocol::ServerMessage> connect();

    Ports ports;

private:
    std::string encode(const protocol::OutgoingMessage& message) const;

    std::optional<std::string> token_;
    QTcpSocket socket_;
};
