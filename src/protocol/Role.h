#pragma once

namespace protocol {

/// A user's place at a table of either game.
enum class Role : int {
    None = -1,
    Host = 1,
    Guest = 2,
    Viewer = 3,

    // What the server suggests after a game, when a player can no longer pay the stake.
    SwitchGuestToHost = 4,
    SwitchToViewer = 5,
};

}  // namespace protocol
