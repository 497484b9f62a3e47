#pragma once

#include "base/Lifetime.h"
#include "protocol/Message.h"

#include <functional>
#include <map>

namespace scenes::room {

/// The handlers of a table's messages by type, called in the order of asking.
class Routes {
public:
    using Handler = std::function<void(const protocol::ServerMessage&)>;

    /// Whatever the message's code.
    void on(protocol::Type type, Handler handler) { handlers_.emplace(type, std::move(handler)); }
    void onSuccess(protocol::Type type, Handler handler);
    void onPush(protocol::Type type, Handler handler);

protected:
    /// Stops as soon as `stay` ends, which a handler may do.
    void dispatch(const protocol::ServerMessage& message, const base::Lifetime& stay) const;

private:
    std::multimap<protocol::Type, Handler> handlers_;
};

}  // namespace scenes::room
