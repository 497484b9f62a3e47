/*
 * Runs the socket to the game server by polling. While a link exists, each poll first settles the
 * connecting, then counts silence and writes what is unsent, then reads one line, which the framer
 * turns into texts for the receiver. The state of one connection sits in Link, so dropping it
 * clears buffers, handshake and silence together. Listeners of a notice may drop or replace the
 * link, so code that goes on after a notice must not rely on link_ still being the same.
 */
#include "core/network/SocketChannel.h"

#include "core/Global.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/constants/Edition.h"
#include "core/network/Envelope.h"
#include "core/network/KeepAlive.h"
#include "engine/Runtime.h"
#include "platform/Sockets.h"
#include "protocol/Framer.h"

namespace core {
namespace {

using protocol::GROUP;
using protocol::TYPE;
using State = platform::Connection::State;

// KeepAlive counts these polls, so another interval also changes how long its steps last.
constexpr auto TcpInterval = 100ms;
constexpr auto connectTimeout = 10s;
constexpr int MAX_RETRY = 3;

std::string ping()
{
    // Only group and type are set: a ping carries neither the token nor the client's facts.
    protocol::Envelope bare;
    bare.group = GROUP.COMMON;
    bare.type = TYPE.CLIENT_NOOP;
    return bare.encode();
}

bool isAboutConnection(const protocol::ServerMessage& message)
{
    return message.is(GROUP.COMMON, TYPE.REQUEST_TOKEN) || message.is(GROUP.COMMON, TYPE.NOOP);
}

}  // namespace

/// Everything that ends with one connection.
struct SocketChannel::Link {
    /// Up to the next line feed, or else all that has arrived, without line ends.
    std::string readLine()
    {
        // New bytes join what earlier calls left. From "ab\ncd" this returns "ab" and keeps "cd";
        // the next call returns "cd" with whatever has followed it up to a line feed. A line may
        // thus come in parts, which the framer has to join.
        unread += connection->read();
        const auto end = unread.find('\n');
        std::string line = unread.substr(0, end);
        // Without a line feed, npos clears the whole buffer; otherwise the line feed goes too.
        unread.erase(0, end == std::string::npos ? end : end + 1);
        std::erase(line, '\r');
        return line;
    }

    void followHandshake(const protocol::ServerMessage& message)
    {
        if (!message.is(GROUP.COMMON, TYPE.REQUEST_TOKEN))
            return;
        // Even the bare question for the token counts as a sign of life, while only a success
        // establishes the link, and that is not undone.
        keepAlive.heardFromServer();
        isEstablished = isEstablished || message.succeeded();
    }

    /// Still open while there are lines to read.
    [[nodiscard]] State state() const { return unread.empty() ? connection->state() : State::Open; }

    std::unique_ptr<platform::Connection> connection;
    bool isConnecting = true;
    bool isEstablished = false;  ///< The server has accepted the token.
    // Set by reconnect once its silent attempts are used up.
    bool announcesRetry = false;
    std::string unread;
    protocol::Framer framer;
    // What the connection has not taken yet, perhaps from the middle of a message.
    std::string unsent;
    KeepAlive keepAlive;
    // Ends with the link, which tells poll that one of its steps has dropped it.
    base::Lifetime lifetime;
};

SocketChannel::SocketChannel(platform::Sockets& sockets, Receiver receiver)
    : sockets_(sockets), receiver_(std::move(receiver))
{
}

SocketChannel::~SocketChannel() = default;

void SocketChannel::connect()
{
    if (link_)
        return;
    if (!global().HOST)
        return global().notice->fire(NetworkNotice::CANNOT_CONNECT_TO_SERVER);

    link_ = std::make_unique<Link>();
    link_->connection = sockets_.connect(
        {.host = *global().HOST, .port = global().PORT, .tls = !Constants::DEBUG, .timeout = connectTimeout});
    poll_.every(TcpInterval, [this] { poll(); });
    if (isPaused_)
        poll_.pause();
}

void SocketChannel::reconnect()
{
    if (link_)
        return;
    // Starting from 0, four calls are silent and raise the counter to 4; from the fifth on the
    // retry is announced, until a connection resets the counter.
    const bool isSilent = retryCounter_ <= MAX_RETRY;
    if (isSilent)
        ++retryCounter_;
    connect();
    // Without a host, connect leaves no link to mark.
    if (link_)
        link_->announcesRetry = !isSilent;
}

void SocketChannel::send(const protocol::OutgoingMessage& message)
{
    if (!link_)
        return;
    if (link_->state() == State::Closed) {
        close(CloseReason::SendFailed);
        global().logger->write(LogLevel::Error, "tcpSend err:closed");
        return global().notice->fire(NetworkNotice::SENDING_IS_FAILED);
    }

    const auto envelope = envelopeOf(message);
    // Added behind the rest of earlier messages, so bytes leave in the order of the calls. What
    // flush cannot write now is tried again at the next poll.
    link_->unsent += envelope.encode();
    flush();
    global().logger->write(LogLevel::Info, "tcpSent:" + loggable(envelope));
}

// The reason goes only to the log. No notice fires here: send and lose fire their own, and giving
// up after silence fires none.
void SocketChannel::close(CloseReason reason)
{
    global().logger->print("NetworkUtil:tcpClose:" + std::to_string(static_cast<int>(reason)));
    drop();
}

void SocketChannel::pause()
{
    // Without polls no silence is counted either, so a long pause does not use up the keep-alive.
    isPaused_ = true;
    poll_.pause();
}

void SocketChannel::resume()
{
    isPaused_ = false;
    poll_.resume();
}

void SocketChannel::poll()
{
    // Each step may end the link, itself or through those who hear its notices.
    const auto link = link_->lifetime.watch();
    if (link_->isConnecting)
        finishConnecting();
    // Asked afresh, so a connection that has just opened goes on in the same poll.
    if (link.alive() && !link_->isConnecting)
        keepAlive();
    if (link.alive() && !link_->isConnecting)
        read();
}

void SocketChannel::finishConnecting()
{
    const auto state = link_->state();
    if (state == State::Connecting)
        return;

    link_->isConnecting = false;
    // Copied because drop destroys the link that holds it.
    const bool announcesRetry = link_->announcesRetry;
    if (state == State::Failed) {
        drop();
        global().notice->fire(NetworkNotice::CANNOT_CONNECT_TO_SERVER);
    } else {
        // Any result but Failed means the server was reached, so the silent attempts start over.
        retryCounter_ = 0;
    }
    // After a failure this is the second notice, following the one about the connection.
    if (announcesRetry)
        global().notice->fire(NetworkNotice::RETRYING_CONNECT_TO_SERVER);
}

void SocketChannel::keepAlive()
{
    const auto action = link_->keepAlive.tick();
    if (action == KeepAlive::Action::GiveUp)
        return close(CloseReason::Silence);
    if (action == KeepAlive::Action::Ping)
        link_->unsent += ping();
    // Needed without a ping as well, to write what is left from earlier sends.
    flush();
}

void SocketChannel::read()
{
    // The link counts as open while unread holds something, so lines left by a closed connection
    // are still read, one a poll, before it is given up.
    if (link_->state() != State::Open)
        return lose();

    const auto texts = link_->framer.feed(link_->readLine());
    // Too much waiting in either buffer, the framer's or the raw one, ends the connection.
    if (link_->framer.overflowed() || link_->unread.size() > protocol::Framer::maxBufferSize)
        return lose();
    // Bytes that complete no message do not count as word from the server.
    if (!texts)
        return;

    // The server pushes nothing to a connection whose handshake got stuck, though it answers the pings.
    if (link_->isEstablished)
        link_->keepAlive.heardFromServer();
    for (const auto& text : *texts) {
        if (const auto message = protocol::ServerMessage::decode(text)) {
            link_->followHandshake(*message);
            deliver(*message);
        }
    }
}

void SocketChannel::deliver(const protocol::ServerMessage& message)
{
    // An earlier message of the batch may close the socket. A move or a credit behind it still counts, but a
    // handshake must not report, nor a question be answered on, a connection other than its own.
    const auto& lifetime = isAboutConnection(message) ? link_->lifetime : lifetime_;
    engine::runtime().post(base::Callback<>(lifetime, [this, message] { receiver_(message); }));
}

void SocketChannel::flush()
{
    // Only the bytes that write reports as taken are removed.
    if (!link_->unsent.empty())
        link_->unsent.erase(0, link_->connection->write(link_->unsent));
}

void SocketChannel::lose()
{
    close(CloseReason::ReadFailed);
    global().notice->fire(NetworkNotice::CONNECTION_IS_CLOSED);
}

void SocketChannel::drop()
{
    // The timer stops first, since poll dereferences link_ without a check.
    poll_.stop();
    link_.reset();
}

}  // namespace core
