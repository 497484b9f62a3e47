#pragma once

#include "drive/Driver.h"

namespace local_server {
class Server;
}

/// The games that the measures play: house players on the server, and a player who knows only the screen.
namespace bench {

inline constexpr auto username = "lananh";

struct Opponents {
    int tables = 1;  ///< Each has a host who waits for a guest in the beginners' room.
    int moves = 10;  ///< The host resigns after so many.
    engine::Duration thinkingTime = 300ms;
};

void seatOpponents(local_server::Server& server, const Opponents& opponents);

/// From the home screen.
void enterLobby(drive::Driver& player);

/// From the lobby to the start of a game, in which the opponent moves first.
void sitDown(drive::Driver& player);

/// Makes a move in each turn until the game is over, and gives their number. `tapTarget` makes the deciding tap.
int playGame(drive::Driver& player, const std::function<void(engine::Point)>& tapTarget);
int playGame(drive::Driver& player);

/// From the result back to the lobby.
void leaveTable(drive::Driver& player);

/// A house host at Caro, who waits in the Caro lobby for a guest and plays a random stone on each turn.
void seatCaroHost(local_server::Server& server);

/// Joins the house's Caro table from the Caro lobby, plays until somebody has five, and goes back to that lobby.
void playCaroGame(drive::Driver& player);

}  // namespace bench
