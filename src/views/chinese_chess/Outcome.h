#pragma once

#include "protocol/Role.h"
#include "protocol/Types.h"

namespace views::chess {

/// How a game ended, and what follows it.
struct Outcome {
    bool isWinner = false;  ///< The bottom player won.
    int reason = 0;         ///< Of GAME_DATA.
    protocol::Money winMoney = 0;
    protocol::Money bet = 0;    ///< What the loser loses.
    protocol::Money bonus = 0;  ///< The winner's award from the side bets.

    std::chrono::seconds breakTime{};  ///< Until the next game of the match.

    /// Guest: the host has left, and the user becomes host. SwitchGuestToHost offers that. Host and SwitchToViewer
    /// offer a player who cannot pay a viewer's place.
    protocol::Role roleSwitch = protocol::Role::None;

    protocol::Money bonusSum = 0;  ///< What the viewers who backed the winner gain together, in whole Ruby.
    std::vector<std::string> winnerBettors;
    std::vector<std::string> loserBettors;
};

}  // namespace views::chess
