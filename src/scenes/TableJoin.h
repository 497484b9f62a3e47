#pragma once

#include "engine/Timer.h"
#include "protocol/Message.h"
#include "protocol/Role.h"

namespace scenes {

/// Joins a Chinese chess table from outside the lobby, and opens the room that the server names. The table cookie and
/// the room kind change only once the server has agreed, so a refusal leaves a running game as it was.
class TableJoin {
public:
    struct Target {
        protocol::Id tableId;
        std::optional<int> roomType;
        protocol::Role role = protocol::Role::Viewer;
    };

    TableJoin();

    void request(Target target);

private:
    void hear(const protocol::ServerMessage& message);

    std::optional<Target> pending_;
    engine::Timer indicator_;
    base::Lifetime lifetime_;
};

/// The name of the Chinese chess room for a role; nothing for a role that has none.
[[nodiscard]] std::optional<std::string> chessRoomFor(protocol::Role role);

/// Why a table could not be joined, in the user's language. `otherwise` replaces the text for an unknown reason.
[[nodiscard]] std::string joinFailureText(const protocol::Failure& failure,
                                          const std::optional<std::string>& otherwise = {});

}  // namespace scenes
