#pragma once

#include "protocol/Codes.h"

namespace local_server {
class Server;
struct Account;
}  // namespace local_server

namespace local_server::caro {

/// Gives the server the Caro tables: their list, their creation and the ways to sit at one and to leave it.
void addCaro(Server& server);

/// The game at a table: its details, the seats' steps, the moves and the end.
void addPlay(Server& server);

/// Takes the user from his Caro table, if he sits at one. A player loses a game in progress, for `reason`.
void leaveMatch(Server& server, Account& user, int reason = protocol::GAME_DATA.QUIT);

}  // namespace local_server::caro
