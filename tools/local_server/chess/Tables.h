#pragma once

#include "local_server/chess/Table.h"

#include <list>

namespace local_server::chess {

struct MoveMade {
    const Table& table;  ///< After the move.
    const protocol::chess::MoveRecord& move;
};

struct GameOver {
    const Table& table;          ///< Still as the game left it, but with the Ruby paid.
    std::optional<Seat> loser;   ///< Nothing for a draw.
    int reason = 0;              ///< Of GAME_DATA.
    protocol::Money winnings{};  ///< What the winner received of the stake.
};

/// The server's state that holds the open tables. They are not saved.
class Tables {
public:
    explicit Tables(Server& server) : server_(server) {}

    /// A table at which `host` waits for a guest.
    Table& open(Account& host, protocol::chess::CreateTable terms);

    /// Nobody is told. The table can be read until the clock next advances.
    void close(Table& table);

    std::list<Table>& all() { return open_; }
    Table* find(const protocol::Id& id);

    /// Where the user plays or watches: one table at the most.
    Table* tableOf(const Account& user);

    base::Signal<Table> gameStarted;
    base::Signal<MoveMade> moveMade;
    base::Signal<GameOver> gameOver;

    /// A tournament table whose game will not be played. Its chairs tell who had come.
    base::Signal<Table> cancelled;

private:
    Server& server_;
    std::list<Table> open_;
    std::list<Table> closed_;
    int opened_ = 0;
};

inline Tables& tables(Server& server)
{
    return server.state<Tables>();
}

/// The route of a request that names a table, at which its sender must have one of `roles`.
Route tableRoute(protocol::Type type, std::vector<protocol::Role> roles, void (*handler)(const Request&, Table&));

inline const std::vector players{protocol::Role::Host, protocol::Role::Guest};
inline const std::vector everyone{protocol::Role::Host, protocol::Role::Guest, protocol::Role::Viewer};

}  // namespace local_server::chess
