/*
 * Puts a sitting through one randomly drawn spell of trouble after another until enough games have
 * ended or something has failed. Each spell sets the link up, lets the players act in two halves
 * while it lasts, and clears the link again. Only then does the recovery check wait, with nobody
 * acting, until client and server agree. The choices come from the trial's dice, so their order of
 * use is part of what a seed replays.
 */
#include "BadLink.h"

#include "core/Global.h"
#include "engine/Runtime.h"
#include "local_server/Server.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace soak {
namespace {

using engine::Duration;
using engine::now;
using Weather = rig::Link::Weather;

constexpr auto glancePeriod = 200ms;
constexpr auto longestCalm = 4s;
constexpr auto longestDelay = 2s;
constexpr auto latestRepeat = 1s;
constexpr auto longestGame = 30min;
constexpr int longestPiece = 400;  // Bytes.

}  // namespace

/// No spell outlasts the time for which the server keeps an absent user's place.
struct BadLink::Trouble {
    std::string_view name;
    // This bounds the whole spell. Each half draws its own length up to half of it, so 12s gives
    // two stretches of 0 to 6s.
    Duration longest = 12s;

    // The share of the messages to which each happens.
    double losses = 0;
    double repeats = 0;
    double delays = 0;

    bool splits = false;
    bool cuts = false;  ///< At the start, and again halfway.
    Weather weather = Weather::Clear;
    bool suspends = false;
};

void BadLink::play(Sitting& sitting, int games)
{
    static constexpr std::array<Trouble, 13> troubles{{
        {.name = "some losses", .losses = 0.2},
        {.name = "heavy losses", .losses = 0.6},
        {.name = "repeats", .longest = 6s, .repeats = 0.6},
        {.name = "delays", .delays = 0.5},
        {.name = "splits", .longest = 6s, .splits = true},
        {.name = "cuts", .cuts = true},
        {.name = "cuts and losses", .longest = 20s, .losses = 0.3, .cuts = true},
        {.name = "an outage", .longest = 30s, .cuts = true, .weather = Weather::Refusing},
        {.name = "silence", .longest = 20s, .weather = Weather::Silent},
        {.name = "a suspension", .longest = 30s, .suspends = true},
        {.name = "a suspension with cuts", .longest = 30s, .cuts = true, .suspends = true},
        {.name = "losses, repeats and delays", .losses = 0.3, .repeats = 0.4, .delays = 0.3},
        {.name = "everything",
         .longest = 20s,
         .losses = 0.2,
         .repeats = 0.2,
         .delays = 0.2,
         .splits = true,
         .cuts = true},
    }};

    // The limit grows with the number of games: three games get 90 minutes on the engine's clock.
    // It catches a table where each spell recovers but no game comes to an end.
    const Duration deadline = now() + games * longestGame;
    // The fatal assertions in the helpers leave only the helper itself, so the loops here ask for
    // failures themselves.
    while (sitting.gamesPlayed() < games && !testing::Test::HasFailure()) {
        ASSERT_LT(now(), deadline) << "The games do not end; " << rig_.describeScreen();
        const Trouble& trouble = dice_.pick(troubles);
        endure(trouble, sitting);
        expectRecovery(trouble.name, sitting);

        // Half of the spells follow straight upon the last, and meet what the client has not yet finished mending.
        if (dice_.oneIn(2)) {
            pass(upTo(longestCalm), sitting);
            expectRecovery(fmt::format("the calm that followed {}", trouble.name), sitting);
        }
    }
    fmt::print("{} games, {} spells of trouble, slowest recovery {} ms\n", sitting.gamesPlayed(), spells_,
               slowestRecovery_.count());
}

void BadLink::endure(const Trouble& trouble, Sitting& sitting)
{
    ++spells_;
    rig::Link& link = rig_.link();
    link.weather = trouble.weather;
    // The link keeps this function after the call returns. The trouble it refers to lives in a
    // static table, but the sitting's driver does not, so clearUp must take the function away.
    link.fate = [this, &trouble] { return drawFate(trouble); };
    if (trouble.splits) {
        // Reading and writing get limits of their own, each fixed for the spell. A limit of 1
        // hands a message over byte by byte.
        link.readLimit = static_cast<std::size_t>(dice_.between(1, longestPiece));
        link.writeLimit = static_cast<std::size_t>(dice_.between(1, longestPiece));
    }

    for (int half = 0; half < 2; ++half) {
        if (trouble.cuts)
            link.cut();
        if (trouble.suspends)
            sleepThrough(upTo(trouble.longest / 2), sitting);
        else
            pass(upTo(trouble.longest / 2), sitting);
    }
    // The link must be clear before the recovery is timed, or the trouble itself would count
    // against the client.
    clearUp();
}

void BadLink::pass(Duration span, Sitting& sitting)
{
    // The span is tested before the first action, so a span of zero passes without anyone moving.
    for (const Duration end = now() + span; now() < end && !testing::Test::HasFailure(); rig_.wait(glancePeriod)) {
        sitting.letOthersAct();
        sitting.letUserAct();
    }
}

/// A desktop goes on with the frames of a suspended app, and a phone stops them.
void BadLink::sleepThrough(Duration span, Sitting& sitting)
{
    const Duration end = now() + span;
    rig_.suspend();
    if (dice_.oneIn(2)) {
        for (; now() < end; rig_.wait(glancePeriod))
            sitting.letOthersAct();
    } else {
        sitting.letOthersAct();
        // One tick covers the whole span, so the app gets no frames in between and the others act
        // just once, before it.
        engine::runtime().tick(end);
    }
    rig_.resume();
}

void BadLink::clearUp()
{
    rig::Link& link = rig_.link();
    link.weather = Weather::Clear;
    link.fate = {};
    // The largest size stands for no limit.
    link.readLimit = link.writeLimit = std::numeric_limits<std::size_t>::max();
}

void BadLink::expectRecovery(std::string_view from, const Sitting& sitting)
{
    const Duration start = now();
    while (!testing::Test::HasFailure()) {
        // Boards can agree while the user is cut off, so being connected is asked for first.
        const bool isOnline = rig_.server().connections().of(global().user.username).has_value();
        const auto difference = isOnline ? sitting.disagreement() : "the user is offline";
        if (!difference)
            break;
        // It fails when the next look would come too late: with looks 200 ms apart, the last wait
        // may begin 14.8 s after the start.
        ASSERT_LE(now() + glancePeriod - start, recoveryTime)
            << "After " << from << ", which ended at " << start.count() << " ms: " << *difference;
        rig_.wait(glancePeriod);
    }
    slowestRecovery_ = std::max(slowestRecovery_, now() - start);
}

rig::Link::Fate BadLink::drawFate(const Trouble& trouble)
{
    // The three chances are drawn independently, so one message can be marked as lost, delayed and
    // repeated at once.
    rig::Link::Fate fate{.isLost = dice_.fraction() < trouble.losses};
    if (dice_.fraction() < trouble.delays)
        fate.delay = upTo(longestDelay);
    if (dice_.fraction() < trouble.repeats)
        fate.repeatAfter = upTo(latestRepeat);
    return fate;
}

Duration BadLink::upTo(Duration longest)
{
    return Duration(dice_.between(0, static_cast<int>(longest.count())));
}

}  // namespace soak
