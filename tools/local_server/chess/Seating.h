#pragma once

#include "local_server/Absences.h"
#include "local_server/chess/Table.h"

namespace local_server::chess {

void addSeating(Server& server);

/// Whether the user is in the middle of a game. Until it ends he can go to no other table.
bool isPlaying(Server& server, const Account& user);

/// Takes the user from the table that he is at, if any. A player loses a game in progress, for `reason`.
void leaveTable(Server& server, Account& user, int reason = protocol::GAME_DATA.QUIT);

/// Moves a player from his chair to the viewers. Nobody is told.
void makeViewer(Table& table, Seat seat);

}  // namespace local_server::chess
