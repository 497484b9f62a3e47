#pragma once

#include "protocol/Tournaments.h"
#include "views/Kit.h"

namespace views::tournament {

inline constexpr double CARD_ROW_HEIGHT = 140;

/// Draws a tournament's card in the middle of a row, and returns its ground, which a press dims.
Rectangle& drawTournamentCard(Group& row, double rowWidth, const protocol::TournamentSummary& tournament);

}  // namespace views::tournament
