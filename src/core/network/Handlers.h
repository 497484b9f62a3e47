#pragma once

#include "protocol/Message.h"

// What a server message means to the whole app, whatever screen is open. A message passes these in the order they
// stand here, and then reaches the listeners. Each ignores what is not its own.

namespace core {

/// Sign-in, forced log-off, notifications, credits, rewards, achievements and store purchases.
void userCallback(const protocol::ServerMessage& message);

/// For the socket only: its keep-alive and token handshake, broadcasts and sharing.
void commonCallback(const protocol::ServerMessage& message);

/// For the request channel only, on which receipts are posted: finishes the store transaction that was judged.
void receiptCallback(const protocol::ServerMessage& message);

/// The failures that any request can meet.
void errorCallback(const protocol::ServerMessage& message);

void conversationCallback(const protocol::ServerMessage& message);

struct Route {
    protocol::Type type;
    void (*handler)(const protocol::ServerMessage&);
};

/// Calls the handler for the message's type, if there is one.
inline void route(const protocol::ServerMessage& message, std::initializer_list<Route> routes)
{
    for (const auto& [type, handler] : routes) {
        if (type == message.type)
            return handler(message);
    }
}

}  // namespace core
