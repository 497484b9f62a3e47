#include "RandomPlayer.h"

#include "Situations.h"
#include "local_server/caro/House.h"
#include "local_server/chess/House.h"

namespace soak {
namespace {

constexpr int shortRounds = 4;
constexpr int longRounds = 40;
constexpr int actionsOfShortRound = 500;
constexpr int actionsOfLongRound = 100'000 / longRounds;

/// Left alone for long, it signs out and never finds its way back.
constexpr int actionsOfVisit = 100;

class RandomPlay : public testing::Test, public Trial {};

// The sanitizer looks for leaks when the process ends.
TEST_P(RandomPlay, BreaksNothing)
{
    const Survey survey = surveyGallery({round().index % shortRounds, shortRounds});
    Tally actions("actions");
    while (actions.total() < (round().isLong ? actionsOfLongRound : actionsOfShortRound) && !HasFailure()) {
        visit(survey.anySituation(dice), dice, [&](rig::Rig& rig) {
            rig.link().weather = rig::Link::Weather::Clear;
            local_server::chess::populateLobby(rig.server());
            local_server::caro::populateLobby(rig.server());
            RandomPlayer player(rig, dice);
            for (int action = 0; action < actionsOfVisit; ++action) {
                actions.count(rig.scene());
                player.play(1);
            }
        });
    }
}

SOAK_ROUNDS(RandomPlay, shortRounds, longRounds);

}  // namespace
}  // namespace soak
