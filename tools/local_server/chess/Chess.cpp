/*
 * Builds the chess part of the server by handing one `Server` to each feature's add function in
 * turn, from the lobby to the history; it keeps no state of its own.
 */
#include "local_server/chess/Chess.h"

#include "local_server/Features.h"
#include "local_server/chess/History.h"
#include "local_server/chess/Play.h"
#include "local_server/chess/Results.h"
#include "local_server/chess/Seating.h"
#include "local_server/chess/SideBets.h"

namespace local_server {

void addChess(Server& server)
{
    chess::addLobby(server);
    chess::addSeating(server);
    chess::addPlay(server);
    chess::addResults(server);
    chess::addSideBets(server);
    chess::addTableTalk(server);
    chess::addSharing(server);
    chess::addTableCommands(server);
    chess::addHistory(server);
}

}  // namespace local_server
