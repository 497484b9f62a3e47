#pragma once

#include "local_server/House.h"
#include "local_server/caro/Matches.h"

#include <map>
#include <random>

namespace local_server::caro {

/// A user whom the server plays at Caro. It sends what a client would, over a connection of its own, so the same rules
/// bind it: it gets ready, starts, plays a legal stone on its turn, reports its loss and takes invitations.
class HousePlayer {
public:
    HousePlayer(Server& server, Account& account, unsigned seed);

    Account& account() const { return account_; }
    Match* match() const { return matches(server_).matchOf(account_); }

    /// Sends any request of the Caro group, and gives the answer.
    protocol::ServerMessage ask(protocol::Type type, const base::Json& data, std::optional<int> tag = {});

    /// Opens a table; null when that is refused.
    Match* host(const protocol::caro::CreateMatch& terms);

    /// Takes the guest's chair. It knows every password.
    protocol::ServerMessage sitAt(const Match& match);

    bool plays = true;
    bool acceptsInvitations = true;
    Duration thinkingTime = std::chrono::seconds(1);

private:
    void hear(std::string_view text);
    void followHabits();
    void takeTurn(Match& match);
    protocol::ServerMessage askAt(const Match& match, protocol::Type type, base::Json data = base::Json::object({}));

    Server& server_;
    Account& account_;
    std::mt19937 random_;
    std::string token_;
    ConnectionId connection_{};
    protocol::ServerMessage answer_;
    std::optional<protocol::caro::Invitation> invitation_;
    std::optional<Time> thinkingSince_;
    base::Lifetime lifetime_;
};

using House = local_server::House<HousePlayer>;

inline House& house(Server& server)
{
    return server.state<House>();
}

/// A few house tables to join, and a house guest for a user's table that is left waiting.
void populateLobby(Server& server);

}  // namespace local_server::caro
