#pragma once

#include "local_server/Connections.h"

namespace local_server {

class Server;
struct Account;

/// One message from a client, and the way back to it. It lasts only while its handler runs.
struct Request {
    Server& server;
    const protocol::Envelope& envelope;
    std::optional<ConnectionId> connection;  ///< Nothing on the request channel.
    Account* sender = nullptr;               ///< Whose token the envelope carries, if it is good.
    std::function<void(const protocol::ServerMessage&)> reply;

    /// The sender of a message that needs a sign-in.
    Account& user() const { return *sender; }

    template <class T>
    T dataAs() const
    {
        return envelope.dataAs<T>();
    }

    /// An answer that repeats the request's group, type and tag, for `reply`.
    protocol::ServerMessage answer(protocol::Code code, base::Json data = {}) const;

    template <class Data = base::Json>
    void succeed(const Data& data = {}) const
    {
        reply(answer(protocol::CODE.SUCCESSFUL_REQUEST, base::toJson(data)));
    }

    void fail(protocol::Failure failure) const;
    void fail(protocol::Error error) const { fail(protocol::Failure{error}); }
};

enum class Access { SignedIn, Anyone };

/// A row of a message group's handler table.
struct Route {
    protocol::Type type;
    std::function<void(const Request&)> handler;
    Access access = Access::SignedIn;
};

struct HttpRequest {
    std::string method;
    std::string path;  ///< With its query.
    std::string body;
    std::map<std::string, std::string> headers;  ///< By lower-case name.
    std::string version = "HTTP/1.1";
    std::size_t length = 0;  ///< Of the whole request as it came, head and body.
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;

    static HttpResponse notFound() { return {404, "text/plain", "Not found\n"}; }
};

/// Serves the paths that start with `prefix`.
struct WebRoute {
    std::string method;
    std::string prefix;
    std::function<HttpResponse(const HttpRequest&)> handler;
};

}  // namespace local_server
