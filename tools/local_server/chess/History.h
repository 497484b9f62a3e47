#pragma once

#include "local_server/Server.h"
#include "protocol/chess/History.h"

namespace local_server::chess {

/// A game that was won and lost, as the history remembers it.
struct FinishedGame {
    protocol::chess::HistoryGame summary;
    std::vector<protocol::chess::HistoryStep> steps;
    int views = 0;

    void fields(auto& field)
    {
        field("summary", summary);
        field("steps", steps);
        field("views", views);
    }
};

/// The server's state that keeps the finished games, newest first. Draws are not kept.
struct History {
    static constexpr std::string_view savedAs = "history";
    /// The largest record by far, so it is written anew only after a call that asked for it.
    static constexpr bool changesOnlyWhenAskedFor = true;

    std::vector<FinishedGame> games;
    int recorded = 0;  ///< Names the next game.

    FinishedGame* find(const protocol::Id& gameId);

    void fields(auto& field)
    {
        field("games", games);
        field("recorded", recorded);
    }
};

inline History& history(Server& server)
{
    return server.state<History>();
}

class HousePlayer;

struct QuickGame {
    bool isMystery = false;
    bool hostLoses = false;
    protocol::Money stake = 0;
};

/// One quick game between two house players at an ordinary table: a few moves each, then the loser resigns.
const FinishedGame& playQuickGame(Server& server, HousePlayer& host, HousePlayer& guest, QuickGame game);

/// Where the web port serves the steps of a face-down game.
inline constexpr std::string_view stepFiles = "/history/";

void addHistory(Server& server);

}  // namespace local_server::chess
