#pragma once

#include "core/Constants.h"
#include "protocol/Role.h"
#include "protocol/caro/Match.h"

namespace scenes::caro {

using protocol::caro::MatchDetails;
using protocol::caro::Seated;

/// What a room knows of its Caro table. The user is at the bottom; for a viewer the host is.
struct Match {
    protocol::Role role = protocol::Role::Host;

    /// The last details applied, kept current by the moves since.
    MatchDetails details;
    bool hasDetails = false;

    /// A five or a result is on the board: no clock runs out and no stone is reported any more.
    bool isOver = false;

    /// The user answered "never" to a restart: further questions of this game are declined without asking.
    bool neverRestart = false;

    [[nodiscard]] bool isSeated() const { return role != protocol::Role::Viewer; }
    [[nodiscard]] bool isHostAtBottom() const { return role != protocol::Role::Guest; }
    [[nodiscard]] bool isPlaying() const { return details.status >= Constants::GAME_STATUS.PLAYING; }

    /// Whether the player on the bottom bar is to move, when the host's turn is `isHostTurn`.
    [[nodiscard]] bool isBottomToMove(bool isHostTurn) const { return isHostTurn == isHostAtBottom(); }
    [[nodiscard]] bool isOwnTurn() const { return isSeated() && isBottomToMove(details.isHostTurn); }

    [[nodiscard]] std::optional<Seated> top() const
    {
        return isHostAtBottom() ? details.guest : std::optional(details.host);
    }
    [[nodiscard]] std::optional<Seated> bottom() const
    {
        return isHostAtBottom() ? std::optional(details.host) : details.guest;
    }
    [[nodiscard]] int topWins() const { return isHostAtBottom() ? details.guestWinCount : details.hostWinCount; }
    [[nodiscard]] int bottomWins() const { return isHostAtBottom() ? details.hostWinCount : details.guestWinCount; }
    [[nodiscard]] std::vector<protocol::caro::Player> viewers() const
    {
        return details.viewers.value_or(std::vector<protocol::caro::Player>{});
    }
    [[nodiscard]] std::string bottomName() const
    {
        const auto player = bottom();
        return player ? player->username : std::string{};
    }
};

}  // namespace scenes::caro
