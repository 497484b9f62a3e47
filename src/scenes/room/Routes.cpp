/*
 * Wraps a handler in a test for success or push before storing it, so that `dispatch` needs to
 * look only at the message's type.
 */
#include "scenes/room/Routes.h"

namespace scenes::room {

void Routes::onSuccess(protocol::Type type, Handler handler)
{
    on(type, [handler = std::move(handler)](const protocol::ServerMessage& message) {
        if (message.succeeded())
            handler(message);
    });
}

void Routes::onPush(protocol::Type type, Handler handler)
{
    on(type, [handler = std::move(handler)](const protocol::ServerMessage& message) {
        if (message.isPush())
            handler(message);
    });
}

void Routes::dispatch(const protocol::ServerMessage& message, const base::Lifetime& stay) const
{
    // A multimap keeps equal keys in the order of insertion. For a type without handlers the range
    // is empty and nothing happens.
    for (auto [handler, end] = handlers_.equal_range(message.type); handler != end && stay.alive(); ++handler)
        handler->second(message);
}

}  // namespace scenes::room
