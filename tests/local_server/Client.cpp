/*
 * Implements a small test client that talks to an in-process server over two channels: single
 * requests through `post` and a socket through `send`. Each message is encoded with the token kept
 * from the latest answer that carried one, so signing in comes before connecting. What the socket
 * receives collects in `inbox`, from which `send` removes its own answer and `take` removes the
 * messages of one type.
 */
#include "Client.h"

#include "local_server/Digests.h"
#include "protocol/SignIn.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace local_server {

using namespace protocol;

Client::Client(Server& server, const std::string& username) : server_(server)
{
    // The answer is not checked, since the name may already be registered, as after a restart from
    // a saved state.
    post({GROUP.USER, TYPE.CREATE_NEW_USER, Registration{"en", username, password}});
    EXPECT_TRUE(signIn(username).succeeded());
    EXPECT_TRUE(connect().succeeded());
    inbox.clear();
}

Client::~Client()
{
    if (socket_)
        server_.disconnect(*socket_);
}

ServerMessage Client::post(const OutgoingMessage& message)
{
    auto answer = ServerMessage::decode(server_.serve({"POST", "/api", encode(message)}).body).value();
    if (answer.token)
        token = answer.token;
    return answer;
}

ServerMessage Client::signIn(const std::string& username, std::string_view withPassword)
{
    return post({GROUP.USER, TYPE.AUTHENTICATE_USER, SignInRequest{username, md5(withPassword)}});
}

ServerMessage Client::connect()
{
    if (socket_)
        server_.disconnect(*socket_);
    // The callbacks hold `this`, which is why the class cannot be copied and the destructor
    // disconnects.
    socket_ = server_.connect({
        .write = [this](std::string_view text) { inbox.push_back(ServerMessage::decode(text).value()); },
        .close = [this] { socket_.reset(); },
    });
    return send({GROUP.COMMON, TYPE.REQUEST_TOKEN});
}

ServerMessage Client::send(const OutgoingMessage& message)
{
    // A count and not an iterator, because messages arriving during `receive` may reallocate the
    // vector. Older messages of the same type are skipped this way.
    const auto earlier = std::ssize(inbox);
    server_.receive(socket_.value(), encode(message));
    const auto found = std::find_if(inbox.begin() + earlier, inbox.end(), [&](const ServerMessage& candidate) {
        return candidate.type == message.type && !candidate.isPush();
    });
    if (found == inbox.end())
        return {};
    auto answer = *found;
    inbox.erase(found);
    return answer;
}

std::vector<ServerMessage> Client::take(Type type)
{
    const auto ofType = [type](const ServerMessage& message) { return message.type == type; };
    std::vector<ServerMessage> taken;
    std::ranges::copy_if(inbox, std::back_inserter(taken), ofType);
    std::erase_if(inbox, ofType);
    return taken;
}

std::string Client::encode(const OutgoingMessage& message) const
{
    return Envelope{
        .group = message.group, .type = message.type, .tag = message.tag, .token = token, .data = message.data}
        .encode();
}

}  // namespace local_server
