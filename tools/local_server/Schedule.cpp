/*
 * Keeps jobs sorted by due time and moves the clock to each one's time before running it.
 */
#include "local_server/Schedule.h"

#include <fmt/chrono.h>

namespace local_server {

std::string isoText(Time time)
{
    // Rounding down, not towards zero, keeps the milliseconds between 0 and 999 even before 1970.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    return fmt::format("{:%FT%T}.{:03}Z", fmt::gmtime(seconds.time_since_epoch().count()), (time - seconds).count());
}

void Schedule::after(const base::Lifetime& lifetime, Duration delay, Job job)
{
    due_.emplace(now_ + delay, Entry{lifetime.watch(), Duration::zero(), std::move(job)});
}

void Schedule::every(const base::Lifetime& lifetime, Duration period, Job job)
{
    due_.emplace(now_ + period, Entry{lifetime.watch(), period, std::move(job)});
}

void Schedule::advanceTo(Time time)
{
    while (!due_.empty() && due_.begin()->first <= time) {
        // Taken out before it runs, so the job may freely schedule others; those already due run
        // in this same loop.
        auto next = due_.extract(due_.begin());
        auto& entry = next.mapped();
        if (!entry.owner.alive())
            continue;
        now_ = std::max(now_, next.key());
        entry.job();
        // Counted from the job's own time: advancing 35 seconds runs a 10-second job three times.
        if (entry.period > Duration::zero())
            due_.emplace(now_ + entry.period, std::move(entry));
    }
    now_ = std::max(now_, time);
}

}  // namespace local_server
