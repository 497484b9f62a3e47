#pragma once

#include "local_server/chess/Table.h"

namespace local_server::chess {

void addSideBets(Server& server);

/// The bets that were taken become those of the game that starts. Open offers wait for the next.
void closeBetting(Table& table);

/// Pays the viewers who backed the winner, and gives the award that the winner himself received.
protocol::Money settleBets(Table& table, Account& winner);

/// Empties one of the table's two lists, and returns what was staked.
void refundBets(Table& table, std::vector<protocol::chess::ViewerBet>& bets);

/// For a viewer who goes. His bets that were taken stand.
void dropOpenOffer(Table& table, const Account& viewer);

}  // namespace local_server::chess
