#pragma once

#include "protocol/Role.h"
#include "protocol/chess/Table.h"

namespace scenes::chess {

using protocol::chess::Player;
using protocol::chess::TableDetails;

/// What a room knows of its table. The user is at the bottom; for a viewer the host is.
struct Match {
    protocol::Role role = protocol::Role::Host;

    /// The last table details, kept current by the pushes since.
    TableDetails gameData;

    /// Of the state last taken, or of the user's move that is on its way. Wider than the wire's, so that each has a
    /// next.
    std::int64_t version = -1;

    bool isMyTurn = false;      ///< The bottom player is to move.
    bool isMove = false;        ///< A move message has come since the last table details.
    int restartCounter = 0;     ///< Restarts asked for since the last table details.
    bool neverRestart = false;  ///< The user refuses every restart of this game.

    void updateTableProperties(TableDetails details);

    [[nodiscard]] bool isViewer() const { return role == protocol::Role::Viewer; }
    [[nodiscard]] bool isHostAtBottom() const { return role != protocol::Role::Guest; }
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool hasStarted() const;  ///< Playing or finished.
    [[nodiscard]] bool hasNextSet() const { return gameData.currentSet < gameData.setNumber; }
    [[nodiscard]] bool areBothSeated() const { return gameData.host && gameData.guest; }
    [[nodiscard]] protocol::Money bet() const { return gameData.bet.value_or(0); }

    [[nodiscard]] const std::optional<Player>& top() const { return isHostAtBottom() ? gameData.guest : gameData.host; }
    [[nodiscard]] const std::optional<Player>& bottom() const
    {
        return isHostAtBottom() ? gameData.host : gameData.guest;
    }
    [[nodiscard]] bool isTop(std::string_view name) const { return top() && top()->username == name; }
    [[nodiscard]] bool isBottom(std::string_view name) const { return bottom() && bottom()->username == name; }

    [[nodiscard]] std::vector<Player> viewers() const { return gameData.viewers.value_or(std::vector<Player>{}); }
    [[nodiscard]] Player* findViewer(std::string_view name);

    /// A viewer who is listed already stays as he is.
    void insertViewer(const Player& viewer);
    void removeViewer(std::string_view name);
};

}  // namespace scenes::chess
