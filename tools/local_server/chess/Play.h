#pragma once

#include "local_server/chess/Table.h"

namespace local_server::chess {

constexpr std::chrono::seconds syncPeriod{5};

void addPlay(Server& server);

/// Starts the clocks and tells the table. `request` is the host's; without one, he is told like the others.
void startGame(Table& table, const Request* request = nullptr);

/// Stops the clocks of a game in progress, or lets them run again.
void setPaused(Table& table, bool paused);

}  // namespace local_server::chess
