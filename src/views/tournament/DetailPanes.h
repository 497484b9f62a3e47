#pragma once

#include "protocol/Tournaments.h"
#include "views/Kit.h"

// The side panes of a tournament's page. Each fills a pane's group from its top left, anew each time.
namespace views::tournament {

/// The standings after `round`, in their order; no rows while they are not known.
void drawStandings(Group& pane, double width, const std::vector<protocol::Standing>* rows, int round, int totalRound);

/// Who registered, in the server's order, under their number against the places counted.
void drawParticipants(Group& pane, double width, const std::vector<protocol::Registrant>& registers, int capacity);

}  // namespace views::tournament
