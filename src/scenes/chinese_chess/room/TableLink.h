#pragma once

#include "base/Lifetime.h"
#include "engine/Time.h"
#include "protocol/Message.h"
#include "scenes/room/Routes.h"

#include <functional>
#include <map>

namespace scenes::chess {

using protocol::ServerMessage;

/// A room's line to its table on the server. It sends the room's requests, and hands the table's messages to whoever
/// asked for their type, in the order of asking. Once the user has left the table it does neither.
class TableLink : public room::Routes {
public:
    explicit TableLink(protocol::Id tableId) : tableId_(std::move(tableId)) {}

    [[nodiscard]] const protocol::Id& id() const { return tableId_; }

    /// Ends when the user leaves the table, which is a moment before the screen goes, and at the latest with the room.
    [[nodiscard]] const base::Lifetime& stay() const { return stay_; }

    /// Sends a request that only names the table.
    void send(protocol::Type type) const;

    template <class Data>
    void send(protocol::Type type, const Data& data) const
    {
        post({protocol::GROUP.CHINESE_CHESS, type, data});
    }

    void getDetailsOfTable(std::optional<int> tag) const;

    /// Asks for the whole table, to be applied whatever its version. This is how a room settles every doubt.
    void refresh() const;
    void refreshAfter(engine::Duration delay) const;

    /// Tells the server that the user leaves, and ends the stay.
    void notifyServer();

    /// A push without data is dropped.
    template <class Data>
    void onPushOf(protocol::Type type, std::function<void(const Data&)> handler)
    {
        onPush(type, [handler = std::move(handler)](const ServerMessage& push) {
            if (const auto data = push.dataAs<std::optional<Data>>())
                handler(*data);
        });
    }

    /// False for a message that is dropped because it is about another table or comes after the stay.
    [[nodiscard]] bool deliver(const ServerMessage& message) const;

private:
    void post(const protocol::OutgoingMessage& message) const;

    protocol::Id tableId_;
    base::Lifetime stay_;
};

/// The types of the pushes by which a player comes to a tournament table or leaves it. They carry the table details.
[[nodiscard]] std::vector<protocol::Type> presencePushes();

}  // namespace scenes::chess
