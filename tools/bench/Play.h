#pragma once

#include "drive/Driver.h"

namespace local_server {
class Server;
}

/// The games that the measures play: house players on the server, and a player who knows only the screen.
namespace bench {

inline constexpr auto username = "lananh";
inline constexpr auto rivalName = "khoa";

struct Opponents {
    int tables = 1;  ///< Each has a host who waits for a guest in the beginners' room.
    int moves = 10;  ///< The host resigns after so many.
    engine::Duration thinkingTime = 300ms;
    int historyGames = 0;     ///< Quick games between the user and the rival, kept in both histories.
    int chatLines = 0;        ///< Lines that the rival has written to the user.
    int footballMatches = 0;  ///< Upcoming matches beside the few that the server makes.
};

void seatOpponents(local_server::Server& server, const Opponents& opponents);

/// Gives the user the history and the chat that `opponents` asks for. Before any opponent is seated, since the house
/// plays the history's games in the user's name.
void fillRecords(local_server::Server& server, const Opponents& opponents);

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

/// From the Caro lobby to the guest's chair at the house's table.
void sitAtCaroTable(drive::Driver& player);

/// Joins the house's Caro table from the Caro lobby, plays until somebody has five, and goes back to that lobby.
void playCaroGame(drive::Driver& player);

}  // namespace bench
