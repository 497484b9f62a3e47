#pragma once

#include "local_server/House.h"
#include "local_server/chess/HousePlayer.h"
#include "local_server/chess/Tables.h"

namespace local_server::chess {

using House = local_server::House<HousePlayer>;

inline House& house(Server& server)
{
    return server.state<House>();
}

/// How long an unlocked table waits before a house player comes to it.
constexpr std::chrono::seconds houseGuestDelay{20};

/// Brings every room to life: a few open tables, a game to watch, and a guest for a table that is left waiting.
void populateLobby(Server& server);

}  // namespace local_server::chess
