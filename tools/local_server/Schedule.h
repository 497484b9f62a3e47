#pragma once

#include "base/Lifetime.h"

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace local_server {

using Duration = std::chrono::milliseconds;
using Time = std::chrono::sys_time<Duration>;

/// As times travel: "2026-03-01T09:30:00.000Z".
std::string isoText(Time time);

/// The server's clock and its timed jobs. Time passes only through `advanceTo`.
class Schedule {
public:
    using Job = std::function<void()>;

    explicit Schedule(Time start) : now_(start) {}

    Time now() const { return now_; }

    void after(const base::Lifetime& lifetime, Duration delay, Job job);
    void every(const base::Lifetime& lifetime, Duration period, Job job);

    /// Runs the jobs that fall due, in order, each at its own time. The clock never goes back.
    void advanceTo(Time time);

private:
    struct Entry {
        base::Lifetime::Watch owner;
        Duration period;  ///< Zero for a job that runs once.
        Job job;
    };

    Time now_;
    std::multimap<Time, Entry> due_;
};

}  // namespace local_server
