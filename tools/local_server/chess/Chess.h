#pragma once

namespace local_server {
class Server;
}

// What `addChess` calls, beside the functions that have a header of their own.
namespace local_server::chess {

void addLobby(Server& server);
void addTableTalk(Server& server);
void addSharing(Server& server);
void addTableCommands(Server& server);

}  // namespace local_server::chess
