#pragma once

#include "protocol/Types.h"

namespace protocol::chess {

/// A user at a table, seated or watching. Each message sends only what its readers show. On its own, it is the data of
/// the pushes by which a guest or a viewer joins.
struct Player {
    std::string username;
    std::optional<std::string> avatar;
    std::optional<Money> money;
    std::optional<int> level;
    std::optional<std::chrono::seconds> remainingTime;  ///< On a seated player's total clock.
    std::optional<int> type;                            ///< GAME_DATA.REGULAR, VIP1 or VIP2.

    void fields(auto& field)
    {
        field("username", username);
        field("avatar", avatar);
        field("money", money);
        field("level", level);
        field("remainingTime", remainingTime);
        field("type", type);
    }

    bool operator==(const Player&) const = default;
};

}  // namespace protocol::chess
