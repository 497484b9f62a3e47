/*
 * Logs each failed message and turns four of its possible errors into notices, closing the socket
 * first for three of them. Other errors are only logged here.
 */
#include "core/Global.h"
#include "core/Logger.h"
#include "core/Network.h"
#include "core/Notice.h"
#include "core/network/Handlers.h"

namespace core {
namespace {

using protocol::ERROR;

void disconnect(CloseReason reason, NetworkNotice notice)
{
    global().network->tcpClose(reason);
    global().notice->fire(notice);
}

}  // namespace

void errorCallback(const protocol::ServerMessage& message)
{
    if (!message.failed())
        return;
    global().logger->write(LogLevel::Error, "message:" + loggable(message));

    const auto error = message.errorType();
    if (error == ERROR.UNSUPPORTED_CLIENT_VERSION) {
        // The token goes before the notice fires, or a listener that sends something would still
        // put the refused token into its envelope.
        global().cookies.token.reset();
        disconnect(CloseReason::UnsupportedVersion, NetworkNotice::UNSUPPORTED_CLIENT_VERSION);
    } else if (error == ERROR.INVALID_USER_TOKEN) {
        global().cookies.token.reset();
        disconnect(CloseReason::InvalidToken, NetworkNotice::TOKEN_IS_INVALID);
    } else if (error == ERROR.SERVER_SYSTEM_ERROR) {
        // The token is kept, unlike in the two cases above.
        disconnect(CloseReason::ServerError, NetworkNotice::CANNOT_CONNECT_TO_SERVER);
    } else if (error == ERROR.INVALID_MESSAGE_FORMAT) {
        // Here the socket stays open too.
        global().notice->fire(NetworkNotice::INVALID_MESSAGE_FORMAT);
    }
}

}  // namespace core
