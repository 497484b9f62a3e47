/*
 * Puts a fixed period and action on top of engine::Timer, and builds the count-down from that with
 * a period of one second.
 */
#include "core/util/Timers.h"

namespace Util {

RepeatingTimer::RepeatingTimer(engine::Duration period, std::function<void()> action)
    : period_(period), action_(std::move(action))
{
}

void RepeatingTimer::start()
{
    if (!timer_.isActive())
        timer_.every(period_, action_);
}

CountDownTimer::CountDownTimer(std::chrono::seconds time, Report report)
    : report_(std::move(report)), timer_(1s, [this] { tick(); })
{
    adjust(time);
}

void CountDownTimer::adjust(std::chrono::seconds time)
{
    if (time > 0s)
        remaining_ = time;
}

void CountDownTimer::tick()
{
    // The report of 0 goes out on one tick and the timer stops on the next, so an adjust made in
    // between lets the count go on.
    if (remaining_ == 0s) {
        stop();
        return;
    }
    const Report report = report_;  // The call may destroy this object.
    report(--remaining_);
}

}  // namespace Util
