/*
 * Signs a user in, seats him at a table by the round's index, and plays whole games there over a
 * troubled link.
 */
#include "../Trial.h"
#include "BadLink.h"
#include "CaroSitting.h"
#include "support/Journey.h"

#include <array>

namespace {

using protocol::Role;

constexpr int gamesOfAShortRound = 3;
constexpr int gamesOfALongRound = 12;

class CaroGames : public Journey, public soak::Trial {};

/// The rounds take the user to each seat in turn.
TEST_P(CaroGames, EndWellOverABadLink)
{
    constexpr std::array roles{Role::Host, Role::Guest, Role::Viewer};
    signIn();
    // The sitting looks the user's account up by name, so it can be built only after signing in.
    soak::CaroSitting sitting(*this, dice, roles.at(round().index % roles.size()),
                              {.bet = 500, .time = dice.oneIn(2) ? 2min : 10min});
    soak::BadLink(*this, dice).play(sitting, round().isLong ? gamesOfALongRound : gamesOfAShortRound);
}

// Three short rounds take each seat once, and 84 long ones take each seat 28 times.
SOAK_ROUNDS(CaroGames, 3, 84);

}  // namespace
