/*
 * Steps time with wait() to check when the repeating and the count-down timers report, and that a
 * repeated start, a pause or destruction inside a report doesn't upset them.
 */
#include "core/util/Timers.h"

#include "support/ViewTest.h"

namespace Util {
namespace {

using Timers = ViewTest;

// The first tick falls at 1000 ms despite the second start at 600. The pause comes 200 ms into the
// next period, so 900 ms after resuming suffice.
TEST_F(Timers, StartingAgainNeitherRestartsThePeriodNorEndsAPause)
{
    int ticks = 0;
    RepeatingTimer timer(1s, [&] { ++ticks; });
    timer.start();
    wait(600ms);
    timer.start();
    wait(600ms);
    EXPECT_EQ(ticks, 1);

    timer.pause();
    timer.start();
    wait(5s);
    EXPECT_EQ(ticks, 1);
    timer.resume();
    wait(900ms);
    EXPECT_EQ(ticks, 2);
}

// adjust(0s) leaves the 8 seconds in place, adjust(2s) jumps to 1 and 0, and after zero adjust(5s)
// revives nothing.
TEST_F(Timers, ACountDownGoesOnFromWhatIsLeftAndStopsAfterZero)
{
    std::vector<std::int64_t> reports;
    CountDownTimer clock(9s, [&](std::chrono::seconds remaining) { reports.push_back(remaining.count()); });
    clock.start();
    wait(1100ms);
    clock.stop();
    wait(5s);
    clock.adjust(0s);
    clock.start();
    wait(1100ms);
    clock.adjust(2s);
    wait(5s);
    clock.adjust(5s);
    wait(5s);
    EXPECT_EQ(reports, (std::vector<std::int64_t>{8, 7, 1, 0}));
}

// The lambda uses its capture after the reset, so the timer must keep its callback alive until the
// call returns.
TEST_F(Timers, ACountDownMayBeDestroyedByItsOwnReport)
{
    std::unique_ptr<CountDownTimer> clock;
    int reports = 0;
    clock = std::make_unique<CountDownTimer>(3s, [&](std::chrono::seconds) {
        clock.reset();
        ++reports;
    });
    clock->start();
    wait(5s);
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace Util
