/*
 * Turns a handler's result into a message; a failure takes the same path as a success but carries
 * its reason in `error`, not `data`.
 */
#include "local_server/Request.h"

namespace local_server {

protocol::ServerMessage Request::answer(protocol::Code code, base::Json data) const
{
    return {.group = envelope.group, .type = envelope.type, .code = code, .tag = envelope.tag, .data = std::move(data)};
}

void Request::fail(protocol::Failure failure) const
{
    auto message = answer(protocol::CODE.FAILED_REQUEST);
    message.error = std::move(failure);
    reply(message);
}

}  // namespace local_server
