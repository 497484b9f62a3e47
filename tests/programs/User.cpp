/*
 * Plays a client against a running server, over HTTP and over a game socket. Each post opens a
 * connection of its own, while connect reuses socket_. Both send the token_ that post stores,
 * through encode, so signIn has to come before connect if the token question is to be answered
 * with a token.
 */
#include "User.h"

#include "local_server/Digests.h"
#include "protocol/Framer.h"
#include "protocol/SignIn.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace {

using namespace protocol;

constexpr int patienceInMs = 10'000;
constexpr int lastTag = 1;  ///< Of the question asked after the token.

// Call it straight after the wait it judges, as the text comes from the socket's latest error.
void require(bool done, const QAbstractSocket& socket)
{
    if (!done)
        throw std::runtime_error("local-server: " + socket.errorString().toStdString());
}

}  // namespace

ServerMessage User::post(const OutgoingMessage& message)
{
    const auto body = encode(message);
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", ports.web);
    require(socket.waitForConnected(patienceInMs), socket);
    // HTTP/1.0 without keep-alive lets the server close after its answer, and that close ends the
    // loop below.
    socket.write(fmt::format("POST /api HTTP/1.0\r\nContent-Length: {}\r\n\r\n{}", body.size(), body).c_str());
    QByteArray response;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(patienceInMs))
        response += socket.readAll();
    // Bytes that came together with the close are still buffered once the state has left
    // ConnectedState.
    response += socket.readAll();
    const auto texts = parseMessage(response.mid(response.indexOf("\r\n\r\n") + 4).toStdString());
    auto answer = texts && !texts->empty() ? ServerMessage::decode(texts->front()) : std::nullopt;
    // An answer without a token leaves the earlier one in place.
    if (answer && answer->token)
        token_ = answer->token;
    return answer.value_or(ServerMessage());
}

ServerMessage User::signIn(const std::string& username, const std::string& password)
{
    return post({GROUP.USER, TYPE.AUTHENTICATE_USER, SignInRequest{username, local_server::md5(password)}});
}

std::vector<ServerMessage> User::connect()
{
    // Drops any earlier connection with its unread bytes, as a new one can only be opened from an
    // unconnected socket.
    socket_.abort();
    socket_.connectToHost("127.0.0.1", ports.game);
    require(socket_.waitForConnected(patienceInMs), socket_);
    Framer framer;
    std::vector<ServerMessage> heard;
    // A read may end inside a message and complete none, so callers repeat this until they have
    // what they need. A text that does not decode throws through value().
    const auto hear = [&] {
        require(socket_.waitForReadyRead(patienceInMs), socket_);
        for (const auto& text : framer.feed(socket_.readAll().toStdString()).value_or(std::vector<std::string>()))
            heard.push_back(ServerMessage::decode(text).value());
    };
    while (heard.empty())
        hear();
    if (!heard.front().is(GROUP.COMMON, TYPE.REQUEST_TOKEN))
        throw std::runtime_error("local-server asked no token");

    // The tagged no-op goes out behind the token, so its answer marks the end of what the token
    // set off.
    socket_.write(
        (encode({GROUP.COMMON, TYPE.REQUEST_TOKEN}) + encode({GROUP.COMMON, TYPE.CLIENT_NOOP, base::Json(), lastTag}))
            .c_str());
    const auto isLast = [](const ServerMessage& message) {
        return message.is(GROUP.COMMON, TYPE.CLIENT_NOOP) && message.tag == lastTag;
    };
    while (std::ranges::none_of(heard, isLast))
        hear();
    // The front is the token question, as checked above.
    heard.erase(heard.begin());
    std::erase_if(heard, isLast);
    return heard;
}

std::string User::encode(const OutgoingMessage& message) const
{
    return Envelope{
        .group = message.group, .type = message.type, .tag = message.tag, .token = token_, .data = message.data}
        .encode();
}
