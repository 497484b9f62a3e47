#pragma once

#include "base/Json.h"
#include "base/Lifetime.h"
#include "engine/Time.h"
#include "protocol/Message.h"
#include "scenes/room/Routes.h"

namespace scenes::caro {

using protocol::ServerMessage;

/// A room's line to its Caro table on the server. It sends the room's requests, each naming the table, and hands the
/// table's messages to whoever asked for their type, in the order of asking. Messages that name another table are
/// late ones of a table that the user has left, and are dropped. Once the user has left it does neither.
class TableLink : public room::Routes {
public:
    explicit TableLink(protocol::Id matchId) : matchId_(std::move(matchId)) {}

    [[nodiscard]] const protocol::Id& id() const { return matchId_; }

    /// Ends when the user leaves the table, and at the latest with the room.
    [[nodiscard]] const base::Lifetime& stay() const { return stay_; }

    /// `data` gets the table's `matchId`.
    void send(protocol::Type type, base::Json data = base::Json::object({})) const;

    /// Asks for the table; a forced answer is applied whatever its version.
    void getDetailsOfTable(bool isForced, bool includeMoves);

    /// Asks for the whole table with its stones, to be applied whatever its version. This settles every doubt.
    void refresh() { getDetailsOfTable(true, true); }
    void refreshAfter(engine::Duration delay);

    /// The strongest request for the table that no answer has settled yet, and when it last went out.
    struct Inquiry {
        bool isForced = false;
        bool includeMoves = false;
        engine::Duration askedAt{};
    };
    [[nodiscard]] const std::optional<Inquiry>& unanswered() const { return unanswered_; }

    /// Tells the server that the user leaves, and ends the stay.
    void notifyServer();

    /// Ends the stay without a word to the server: the user keeps his place at the table, in another seat.
    void handOver() { stay_.end(); }

    void deliver(const ServerMessage& message);

private:
    void post(const protocol::OutgoingMessage& message) const;
    void settle(const ServerMessage& answer);

    protocol::Id matchId_;
    std::optional<Inquiry> unanswered_;
    base::Lifetime stay_;
};

/// The tag of a refresh, whose answer is applied whatever its version.
inline constexpr int forceTag = 1;

}  // namespace scenes::caro
