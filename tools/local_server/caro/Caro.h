#pragma once

namespace local_server {
class Server;
struct Account;
}  // namespace local_server

namespace local_server::caro {

/// Gives the server the Caro tables: their list, their creation and the ways to sit at one and to leave it.
void addCaro(Server& server);

/// The game at a table: its details, the seats' steps, the moves and the end.
void addPlay(Server& server);

/// Takes the user from his Caro table, if he sits at one.
void leaveMatch(Server& server, Account& user);

}  // namespace local_server::caro
