#pragma once

#include "local_server/Server.h"

#include <map>

namespace local_server {

/// The server's state that owns the house players of one game: users whom the server plays. There are none until
/// somebody asks for one. A `Player` is made of the server, its account and the seed of its choices.
template <class Player>
class House {
public:
    explicit House(Server& server) : server_(server) {}

    /// The house player of that name; the first time, it gets an account like a newcomer's, and signs in.
    Player& player(const std::string& name)
    {
        if (const auto found = players_.find(name); found != players_.end())
            return found->second;
        auto& account = server_.accounts().open(name, server_.now());
        const auto ownSeed = seed + static_cast<unsigned>(players_.size());
        return players_.try_emplace(name, server_, account, ownSeed).first->second;
    }

    bool employs(const Account& user) const { return players_.contains(user.username); }

    /// Decides the choices of the players that are made from now on.
    unsigned seed = 1;

private:
    Server& server_;
    std::map<std::string, Player> players_;
};

}  // namespace local_server
