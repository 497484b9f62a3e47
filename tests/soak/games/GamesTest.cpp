/*
 * Runs both games through the same trial of a bad link. Each test signs in, seats the user by the
 * round's index and hands its sitting to `play`, which needs nothing but the `Sitting` interface,
 * so a further game only has to supply its own sitting and fixture.
 */
#include "../Trial.h"
#include "BadLink.h"
#include "CaroSitting.h"
#include "ChessSitting.h"
#include "support/Journey.h"

#include <array>

namespace {

using protocol::Role;

constexpr int gamesOfAShortRound = 3;
constexpr int gamesOfALongRound = 12;

/// The rounds take the user to each seat in turn.
constexpr std::array roles{Role::Host, Role::Guest, Role::Viewer};

// Rounds 0, 1 and 2 make the user host, guest and viewer, and round 3 starts again with the host.
class Games : public Journey, public soak::Trial {
protected:
    [[nodiscard]] static Role role() { return roles.at(round().index % roles.size()); }

    void play(soak::Sitting& sitting)
    {
        soak::BadLink(*this, dice).play(sitting, round().isLong ? gamesOfALongRound : gamesOfAShortRound);
    }
};

// Separate fixtures give each game a suite and a number of rounds of its own.
class ChessGames : public Games {};
class CaroGames : public Games {};

/// Six rounds in a row take each role to both kinds of table.
TEST_P(ChessGames, EndWellOverABadLink)
{
    signIn();
    soak::ChessSitting sitting(*this, dice, role(),
                               {.time = dice.oneIn(2) ? 1min : 10min,
                                .bet = 500,
                                .isMystery = round().index % 2 == 1,
                                .setNumber = dice.oneIn(3) ? 3 : 1});
    play(sitting);
}

TEST_P(CaroGames, EndWellOverABadLink)
{
    signIn();
    soak::CaroSitting sitting(*this, dice, role(), {.bet = 500, .time = dice.oneIn(2) ? 2min : 10min});
    play(sitting);
}

SOAK_ROUNDS(ChessGames, 12, 84);
SOAK_ROUNDS(CaroGames, 3, 84);

}  // namespace
