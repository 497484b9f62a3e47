#pragma once

#include "protocol/Role.h"
#include "protocol/chess/Table.h"

namespace views::chess {

using protocol::chess::Player;

/// What the parts of a room view know of their table.
struct Table {
    protocol::chess::TableDetails gameData;
    protocol::Role role = protocol::Role::Host;
    Player top;     ///< The opponent; for a viewer the guest.
    Player bottom;  ///< The user; for a viewer the host.

    [[nodiscard]] bool is(protocol::Role wanted, protocol::GameStatus status) const;
    [[nodiscard]] bool isMultiSet() const;

    [[nodiscard]] bool isTournamentMatch() const { return gameData.isTournament(); }
    [[nodiscard]] bool isWaitingForRoundStart() const;
    [[nodiscard]] bool isWaitingForKickOff() const;
    [[nodiscard]] bool areBothOnline() const;

    /// The time for one move. A table that names none above 0 gets the usual one, or the user would lose at once.
    [[nodiscard]] std::chrono::seconds stepTime() const;
};

}  // namespace views::chess
