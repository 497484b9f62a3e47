/*
 * Joins the request channel, the socket and the two probes behind one class. Messages of both
 * channels end in dispatch, which runs the built-in handlers and then broadcasts to the listeners.
 * Calls from the app are passed on to the channel concerned, and sign-ins are counted on the way.
 * A frame listener uses that count and isAuth to decide when to reopen a lost socket.
 */
#include "core/Network.h"

#include "core/network/Handlers.h"
#include "core/network/Probe.h"
#include "core/network/RequestChannel.h"
#include "core/network/SignIn.h"
#include "core/network/SocketChannel.h"
#include "engine/Runtime.h"
#include "platform/Platform.h"

namespace core {
namespace {

using protocol::GROUP;
using protocol::ServerMessage;
using protocol::TYPE;

constexpr int watchdogFrames = 151;

// Only reachability matters here, so the plain HTTP port is tried without TLS.
constexpr auto publicHost = "www.google.com";
constexpr int publicPort = 80;

enum class Channel { Request, Socket };

// Socket messages pass commonCallback and answers to requests pass receiptCallback; the other
// handlers are shared. Listeners come last, when the handlers are done with the message.
void dispatch(const Network& network, Channel channel, const ServerMessage& message)
{
    userCallback(message);
    if (channel == Channel::Socket)
        commonCallback(message);
    else
        receiptCallback(message);
    errorCallback(message);
    conversationCallback(message);
    network.broadcast(message);
}

}  // namespace

// The channels hold the Network by reference through dispatch, so it has to stay at one address
// for as long as they exist.
struct Network::Parts {
    Parts(const Network& network, const platform::Platform& platform)
        : requests(platform.http, std::bind_front(dispatch, std::cref(network), Channel::Request)),
          socket(platform.sockets, std::bind_front(dispatch, std::cref(network), Channel::Socket)),
          probe(platform.sockets), publicProbe(platform.sockets)
    {
    }

    void signIn(protocol::OutgoingMessage request)
    {
        // Raised before sending, so the frame listener holds back from the start, and lowered when
        // the request ends, with or without an answer. Being a count, it stays above zero until
        // the last of several overlapping sign-ins has ended.
        ++signInsUnderWay;
        requests.send(std::move(request), {lifetime, [this] { --signInsUnderWay; }});
    }

    RequestChannel requests;
    SocketChannel socket;
    ServerProbe probe;
    Knock publicProbe;
    int signInsUnderWay = 0;
    // Declared last and so destroyed first: the callbacks tied to it are gone before the channels
    // and the counter they use.
    base::Lifetime lifetime;
};

Network::Network(const platform::Platform& platform) : parts_(std::make_unique<Parts>(*this, platform))
{
    engine::runtime().enterFrame.listen(parts_->lifetime, [this, frames = 0]() mutable {
        // Counts 1 to 150 and then returns to 0, so the check below runs on each 151st frame.
        frames = (frames + 1) % watchdogFrames;
        // A socket opened ahead of the new token would be refused, and the second sign-in that followed would log the
        // first one off.
        if (frames == 0 && isAuth && parts_->signInsUnderWay == 0)
            parts_->socket.reconnect();
    });
}

// Defined here because unique_ptr needs the complete Parts to delete it.
Network::~Network() = default;

void Network::addCallback(const base::Lifetime& lifetime, std::function<void(const ServerMessage&)> listener)
{
    // Each listener gets a handle call of its own inside the one in broadcast, so an exception
    // from one does not keep the message from the next.
    received_.listen(lifetime, [listener = std::move(listener)](const ServerMessage& message) {
        engine::runtime().handle([&] { listener(message); });
    });
}

void Network::broadcast(const ServerMessage& message) const
{
    engine::runtime().handle([&] { received_.emit(message); });
}

void Network::httpRequest(protocol::OutgoingMessage message, base::Callback<> onEnded)
{
    parts_->requests.send(std::move(message), std::move(onEnded));
}

void Network::ask(protocol::OutgoingMessage message, base::Callback<const Answer&> onAnswer)
{
    parts_->requests.send(std::move(message), {}, std::move(onAnswer));
}

void Network::tcpSend(const protocol::OutgoingMessage& message)
{
    parts_->socket.send(message);
}

void Network::authenticate(const std::string& username, const std::string& hashedPassword)
{
    auto request = signInRequest();
    request.username = username;
    request.hashedPassword = hashedPassword;
    // Goes through Parts::signIn rather than httpRequest, or the frame listener would not know
    // that a sign-in is under way.
    parts_->signIn({GROUP.USER, TYPE.AUTHENTICATE_USER, request});
}

void Network::fbAuthenticate(const std::string& fbAccessToken)
{
    auto request = signInRequest();
    request.fbAccessToken = fbAccessToken;
    parts_->signIn({GROUP.USER, TYPE.SOCIAL_AUTH, request});
}

void Network::pingTavoroServer(base::Callback<> onFound, base::Callback<> onFail)
{
    parts_->probe.start(std::move(onFound), std::move(onFail));
}

void Network::pingGoogle(base::Callback<bool> onResult)
{
    parts_->publicProbe.start({.host = publicHost, .port = publicPort, .tls = false}, std::move(onResult));
}

void Network::tcpConnect()
{
    parts_->socket.connect();
}

void Network::tcpClose(CloseReason reason)
{
    parts_->socket.close(reason);
}

bool Network::isExistingSocket() const
{
    return parts_->socket.exists();
}

void Network::pause()
{
    parts_->socket.pause();
}

void Network::resume()
{
    parts_->socket.resume();
}

}  // namespace core
