#pragma once

#include "base/Signal.h"

#include <variant>

namespace core {

enum class UserNotice {
    INVALID_USERNAME_OR_PASSWORD,
    LOGOFF_DUE_TO_ANOTHER_AUTHENTICATED_SESSION,
    AUTHENTICATE_SUCCESSFUL,  ///< The socket is not open yet.
    RELOAD_GUI,               ///< The language has changed.
    HAS_INVITATION,
    GOT_NOTIFICATION,
    AUTH_TOKEN_EXPIRED,
    SERVER_SYSTEM_ERROR,  ///< While signing in.
    UPDATE_CONVERSATIONS,
};

enum class NetworkNotice {
    CONNECTING_TO_SERVER,
    CANNOT_CONNECT_TO_SERVER,
    CONNECTION_IS_CLOSED,
    CONNECTED_TO_SERVER,  ///< The server has accepted the token on a new socket.
    TOKEN_IS_INVALID,
    NETWORK_IS_UNREACHABLE,
    UNSUPPORTED_CLIENT_VERSION,
    INVALID_MESSAGE_FORMAT,
    RETRYING_CONNECT_TO_SERVER,
    CANNOT_RETRY_DUE_SERVER,
    SENDING_IS_FAILED,
};

enum class ApplicationNotice { START, EXIT, SUSPEND, RESUME, REDIRECT };

using Notice = std::variant<UserNotice, NetworkNotice, ApplicationNotice>;

/// Lets a listener write `notice == UserNotice::RELOAD_GUI`.
template <class Kind>
requires std::is_enum_v<Kind>
constexpr bool operator==(const Notice& notice, Kind kind)
{
    return notice == Notice(kind);
}

/// Carries the changes of state that every screen must follow. It neither queues nor stores them.
class NoticeBus {
public:
    /// Ending `lifetime` removes the listener. One that throws is reported, and the others still hear the notice.
    void addCallback(const base::Lifetime& lifetime, std::function<void(const Notice&)> listener);

    /// Returns when every listener has heard the notice, in the order of registration.
    void fire(const Notice& notice) const;

private:
    base::Signal<Notice> fired_;
};

}  // namespace core
