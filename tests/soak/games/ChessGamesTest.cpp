/*
 * Plays Chinese chess over a bad link, one soak round per test, with the role, clock, kind of
 * table and number of games in a set drawn from the round's index or the dice.
 */
#include "../Trial.h"
#include "BadLink.h"
#include "ChessSitting.h"
#include "support/Journey.h"

#include <array>

namespace {

using protocol::Role;

constexpr int gamesOfAShortRound = 3;
constexpr int gamesOfALongRound = 12;

class ChessGames : public Journey, public soak::Trial {};

/// Six rounds in a row take each role to both kinds of table.
TEST_P(ChessGames, EndWellOverABadLink)
{
    constexpr std::array roles{Role::Host, Role::Guest, Role::Viewer};
    signIn();
    // Round 4 takes the guest to a plain table, round 5 the viewer to a mystery one.
    soak::ChessSitting sitting(*this, dice, roles.at(round().index % roles.size()),
                               {.time = dice.oneIn(2) ? 1min : 10min,
                                .bet = 500,
                                .isMystery = round().index % 2 == 1,
                                .setNumber = dice.oneIn(3) ? 3 : 1});
    soak::BadLink(*this, dice).play(sitting, round().isLong ? gamesOfALongRound : gamesOfAShortRound);
}

SOAK_ROUNDS(ChessGames, 12, 84);

}  // namespace
