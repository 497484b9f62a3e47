#pragma once

#include "local_server/Server.h"

namespace local_server {

/// The least that can talk to a server: it keeps a token and collects what its socket is sent.
class Client {
public:
    static constexpr auto password = "secret-1";

    explicit Client(Server& server) : server_(server) {}
    Client(const Client&) = delete;
    ~Client();

    /// Registers the name if it is new, signs in and connects.
    Client(Server& server, const std::string& username);

    /// Over the request channel. A successful sign-in's token is kept.
    protocol::ServerMessage post(const protocol::OutgoingMessage& message);
    protocol::ServerMessage signIn(const std::string& username, std::string_view withPassword = password);

    /// Opens a socket and answers the token question; gives the server's verdict.
    protocol::ServerMessage connect();

    /// Over the socket; gives the answer, or an empty message when none came. Pushes stay in `inbox`.
    protocol::ServerMessage send(const protocol::OutgoingMessage& message);

    /// Takes the messages of one type out of `inbox`.
    std::vector<protocol::ServerMessage> take(protocol::Type type);

    bool connected() const { return socket_.has_value(); }

    std::optional<std::string> token;
    std::vector<protocol::ServerMessage> inbox;

private:
    std::string encode(const protocol::OutgoingMessage& message) const;

    Server& server_;
    std::optional<ConnectionId> socket_;
};

}  // namespace local_server
