#pragma once

#include "local_server/chess/HousePlayer.h"
#include "local_server/chess/Tables.h"

namespace local_server::chess {

/// The server's state that owns the house players. There are none until somebody asks for one.
class House {
public:
    explicit House(Server& server) : server_(server) {}

    /// The house player of that name; the first time, it gets an account like a newcomer's, and signs in.
    HousePlayer& player(const std::string& name);

    bool employs(const Account& user) const { return players_.contains(user.username); }

    /// Decides the moves of the players that are made from now on.
    unsigned seed = 1;

private:
    Server& server_;
    std::map<std::string, HousePlayer> players_;
};

inline House& house(Server& server)
{
    return server.state<House>();
}

/// How long an unlocked table waits before a house player comes to it.
constexpr std::chrono::seconds houseGuestDelay{20};

/// Brings every room to life: a few open tables, a game to watch, and a guest for a table that is left waiting.
void populateLobby(Server& server);

}  // namespace local_server::chess
