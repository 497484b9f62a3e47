#pragma once

#include "local_server/chess/Table.h"
#include "protocol/chess/Match.h"

namespace local_server::chess {

/// Between the games of a match.
constexpr std::chrono::seconds breakTime{10};

void addResults(Server& server);

/// Ends the game in progress: pays, tells the table, and prepares what follows. `report` is the loser's; without one,
/// he is told like the others. A tournament table closes.
void endGame(Table& table, Seat loser, int reason, const Request* report = nullptr);

/// Ends the game in progress with no Ruby won. It does not count in a match. A tournament table closes.
void drawGame(Table& table, protocol::chess::RestartReason reason);

}  // namespace local_server::chess
