#pragma once

#include "base/Callback.h"
#include "base/Signal.h"
#include "protocol/Message.h"

#include <memory>

namespace platform {
struct Platform;
}

namespace core {

/// Why the socket is closed. The number goes to the console, and nothing else depends on it.
enum class CloseReason {
    UnsupportedVersion = 1,
    InvalidToken = 2,
    ServerError = 3,
    SignedInElsewhere = 4,
    Silence = 5,
    ReadFailed = 6,
    SendFailed = 8,
    Exit = 9,
    CannotRetry = 10,
    LanguageScreen = 11,
    SignInScreen = 12,
    RegistrationScreen = 13,
    NoServer = 14,
};

/// The link to the game server: requests over HTTPS, and a socket that stays open while the user is signed in.
/// Nothing here waits. An answer never returns to the caller: every message of either channel is an event of its own,
/// which passes the built-in handlers and then all listeners. Failures of transport are network notices.
class Network {
public:
    explicit Network(const platform::Platform& platform);
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;
    ~Network();

    /// While true, a lost socket is opened again.
    bool isAuth = false;

    /// Ending `lifetime` removes the listener.
    void addCallback(const base::Lifetime& lifetime, std::function<void(const protocol::ServerMessage&)> listener);

    /// Hands a message to the listeners alone, in the order of registration.
    void broadcast(const protocol::ServerMessage& message) const;

    /// Goes out on a later frame, once the earlier requests have ended; is dropped while no server is chosen.
    /// `onEnded` runs after the answer has been handled, or when it is certain that none will come.
    void httpRequest(protocol::OutgoingMessage message, base::Callback<> onEnded = {});

    /// The messages that answered one request; nothing when none came.
    using Answer = std::optional<std::vector<protocol::ServerMessage>>;

    /// As `httpRequest`; `onAnswer` then gets this request's own answer, after the listeners have had it.
    void ask(protocol::OutgoingMessage message, base::Callback<const Answer&> onAnswer);

    /// Is dropped when there is no socket, and waits while the socket is connecting.
    void tcpSend(const protocol::OutgoingMessage& message);

    void authenticate(const std::string& username, const std::string& hashedPassword);
    void fbAuthenticate(const std::string& fbAccessToken);

    /// Tries the game servers in turn, one a second, and leaves the first that answers in `Global::HOST` and `PORT`.
    /// Gives up after three rounds.
    void pingTavoroServer(base::Callback<> onFound, base::Callback<> onFail);

    /// Tells whether a public web host can be reached.
    void pingGoogle(base::Callback<bool> onResult);

    /// Opens the socket unless there is one. `CONNECTED_TO_SERVER` follows when the server has accepted the token.
    void tcpConnect();

    /// Fires no notice and leaves `isAuth` alone. Messages that had arrived whole are still handled.
    void tcpClose(CloseReason reason);

    /// Also while it is connecting.
    [[nodiscard]] bool isExistingSocket() const;

    /// The socket is not read while the app is suspended.
    void pause();
    void resume();

private:
    struct Parts;

    base::Signal<protocol::ServerMessage> received_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace core
