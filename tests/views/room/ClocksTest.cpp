/*
 * Runs a room's two clocks on the engine's time and checks when they warn, when they run out and
 * what they show. make() replaces the clocks in the view, notes the moment from which elapsed()
 * counts and listens for warnings and for the end of the bottom turn. A test then starts one
 * clock, waits past the expected moment and compares the recorded times.
 */
#include "support/ViewTest.h"
#include "views/room/GameClocks.h"

namespace views::room {
namespace {

using engine::Duration;
using std::chrono::seconds;

class RoomClocks : public ViewTest {
protected:
    GameClocks& make(seconds stepTime, seconds total, protocol::Role role = protocol::Role::Host)
    {
        view().clear();
        auto& clocks = view().add<GameClocks>({role, stepTime, {100, 50}, {100, 400}});
        clocks.top.total.reset(total);
        clocks.bottom.total.reset(total);
        began = engine::now();
        firstWarning = timeUp = std::nullopt;
        // value_or keeps the earliest warning, whereas timeUp below takes the latest end of a
        // turn.
        clocks.warning.listen(clocks.lifetime(), [this](bool) { firstWarning = firstWarning.value_or(elapsed()); });
        clocks.bottom.turn.timeUpEvent.listen(clocks.lifetime(), [this] { timeUp = elapsed(); });
        return clocks;
    }

    [[nodiscard]] Duration elapsed() const { return engine::now() - began; }

    static void expectWithinAFrame(std::optional<Duration> time, Duration wanted)
    {
        ASSERT_TRUE(time);
        EXPECT_GE(time->count(), wanted.count());
        EXPECT_LE(time->count(), wanted.count() + 34);
    }

    Duration began{};
    std::optional<Duration> firstWarning;
    std::optional<Duration> timeUp;
};

TEST_F(RoomClocks, TheTurnClockWarnsAndThenRunsOutAfterSeventeenPeriods)
{
    // A turn lasts 17 periods of a sixteenth of the step, cut to whole milliseconds: 45 s gives
    // 2812 ms, and 17 of those make 47'804 ms.
    const struct {
        seconds step, total;
        Duration warning, timeUp;
    } cases[] = {{180s, 600s, 163'500ms, 191'250ms}, {45s, 600s, 36'500ms, 47'804ms}, {60s, 7s, 500ms, 63'750ms}};

    for (const auto& each : cases) {
        SCOPED_TRACE(each.step.count());
        make(each.step, each.total).startBottomTimer();
        wait(each.timeUp + 15s);
        expectWithinAFrame(firstWarning, each.warning);
        expectWithinAFrame(timeUp, each.timeUp);
    }
}

TEST_F(RoomClocks, OnlyAPlayersOwnClockWarns)
{
    make(18s, 5s).startTopTimer();
    wait(20s);
    EXPECT_FALSE(firstWarning);

    make(18s, 5s, protocol::Role::Viewer).startBottomTimer();
    wait(20s);
    EXPECT_FALSE(firstWarning);
}

TEST_F(RoomClocks, TheServersTimeSetsThePie)
{
    auto& clocks = make(180s, 600s);
    clocks.startBottomTimer();
    // With periods of 11.25 s, 90 s is picture 8 and 23 s is picture 2; 0 s leaves the picture
    // alone, and 500 s stops at 16.
    const std::pair<seconds, const char*> steps[] = {
        {90s, "timer_8.png"}, {0s, "timer_8.png"}, {500s, "timer_16.png"}, {23s, "timer_2.png"}};
    for (const auto& [left, picture] : steps) {
        clocks.adjustBottomCountDownTimer(left);
        EXPECT_TRUE(showsPicture(picture)) << left.count();
    }
    wait(40s);
    expectWithinAFrame(timeUp, 3 * 11'250ms);
}

TEST_F(RoomClocks, TotalTimesFollowTheSeatsAndTheServer)
{
    auto& clocks = make(180s, 600s, protocol::Role::Guest);
    clocks.startTopTimer();
    clocks.adjustTimer(0s, 120s);
    EXPECT_EQ(clocks.getHostRemainingTime(), 0s);

    wait(2100ms);
    // The 0 s does not last: the running countdown writes 600 - 2 = 598 s over it, while the idle
    // guest clock keeps its 120 s.
    EXPECT_EQ(clocks.getHostRemainingTime(), 598s);
    EXPECT_EQ(clocks.getGuestRemainingTime(), 120s);
    EXPECT_TRUE(shows("09:58"));
}

TEST_F(RoomClocks, AReplacedCountdownStops)
{
    auto& clocks = make(180s, 600s);
    clocks.startBottomTimer();
    clocks.bottom.total.reset(75s);
    wait(3s);
    EXPECT_TRUE(shows("01:15"));
}

}  // namespace
}  // namespace views::room
