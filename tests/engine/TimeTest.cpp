/*
 * Drives timers and tweens by moving the runtime's clock by hand, so that firings and positions
 * can be checked exactly.
 */
#include "EngineTest.h"

namespace engine {
namespace {

using Time = EngineTest;

TEST_F(Time, ARepeatingTimerKeepsItsRhythmAndDoesNotBurstAfterAStall)
{
    Timer timer;
    int firings = 0;
    timer.every(250ms, [&] { ++firings; });
    // Ten minutes hold 600 / 0.25 = 2400 periods.
    runtime.advance(10min);
    EXPECT_EQ(firings, 2400);

    // This one tick spans 240 periods but may add only one firing, and 200 ms later the next is
    // not yet due.
    runtime.tick(now() + 1min);
    runtime.advance(200ms);
    EXPECT_EQ(firings, 2401);
}

TEST_F(Time, APausedTimerKeepsWhatWasLeftOfItsPeriod)
{
    Timer timer;
    timer.repeat(2, 1s, note("fired"));
    runtime.advance(700ms);
    timer.pause();
    runtime.advance(5s);
    timer.resume();
    // 700 ms of the second had passed before the pause, so 300 ms are left: nothing after 200, a
    // firing after 100 more.
    runtime.advance(200ms);
    EXPECT_EQ(log.size(), 0U);
    runtime.advance(100ms);
    EXPECT_EQ(log.size(), 1U);
    runtime.advance(5s);
    EXPECT_EQ(log.size(), 2U);
    EXPECT_FALSE(timer.isActive());
}

TEST_F(Time, ATimerRestartedFromItsOwnActionFiresOnceAFrame)
{
    Timer timer;
    std::function<void()> again = [&] {
        log.emplace_back("fired");
        timer.once(0ms, again);
    };
    timer.once(0ms, again);
    // A delay of 0 ms waits for the next frame, and one second has 30.
    runtime.advance(1s);
    EXPECT_EQ(log.size(), 30U);
}

TEST_F(Time, TweensShareAnObjectAndACancelledOneStaysWhereItIs)
{
    auto& object = root().addGroup();
    tween(object, {.time = 100ms, .x = 30, .easing = Easing::OutExpo}, note("arrived"));
    auto sinking = tween(object, {.time = 200ms, .y = 100}, note("sunk"));
    runtime.advance(100ms);
    // Half of the 200 ms are over, so y stays at 50 of 100.
    sinking.cancel();
    runtime.advance(1s);
    EXPECT_EQ(object.position(), Point(30, 50));
    EXPECT_EQ(log, Log{"arrived"});
}

}  // namespace
}  // namespace engine
