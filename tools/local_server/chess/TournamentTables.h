#pragma once

#include "local_server/chess/Table.h"

namespace local_server::chess {

/// A table that keeps its chairs for two players, who come by joining it. It closes after one game.
Table& openTournamentTable(Server& server, Account& host, Account& guest, Fixture fixture,
                           protocol::chess::CreateTable terms = {.time = std::chrono::minutes(10)});

/// Tells those who are there that the game will not be played, and closes the table.
void cancelTournamentTable(Table& table);

/// Whether it is a tournament table that still lacks the start of its round, or a player.
bool awaitsFixture(const Table& table);

/// A player comes to the chair that is kept for him, or leaves it before the game.
void setPresence(Table& table, Seat seat, bool isPresent);

}  // namespace local_server::chess
