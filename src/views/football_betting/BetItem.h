#pragma once

#include "protocol/Football.h"
#include "views/Kit.h"

// The bets of a match: the band that names the two sides, and the rows of the table under it.
namespace views::football {

inline constexpr double headerHeight = 56;
inline constexpr double betRowHeight = 50;

/// The names of the sides, the line between them, and the score above it once there is one.
void addBettingHeader(Group& parent, const protocol::FootballGame& game, int kind);

/// What a row's button asks for.
struct BetAction {
    protocol::Id betId;
    bool isOwn = false;  ///< Cancel the user's own bet; otherwise take another's.
};

/// Each user under the side they back: the maker, and the taker or a button in the free place.
void drawBetRow(Group& row, const protocol::FootballBet& bet, const protocol::FootballGame& game,
                const std::function<void(const BetAction&)>& onAction);

/// Open bets first, the user's own first among them; then taken bets, those the user is in first; each by stake.
void sortBets(std::vector<protocol::FootballBet>& bets, const std::string& username);

}  // namespace views::football
