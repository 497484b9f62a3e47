#pragma once

#include "engine/Timer.h"

namespace Util {

/// A repeating timer whose period and action are fixed. It is made stopped, and dies with its owner.
class RepeatingTimer {
public:
    RepeatingTimer(engine::Duration period, std::function<void()> action);

    /// Does nothing while running or paused.
    void start();
    void stop() { timer_.stop(); }
    void pause() { timer_.pause(); }
    void resume() { timer_.resume(); }

private:
    engine::Duration period_;
    std::function<void()> action_;
    engine::Timer timer_;
};

/// Counts down once a second and reports what is left, last of all 0. It is made stopped, and dies with its owner.
class CountDownTimer {
public:
    using Report = std::function<void(std::chrono::seconds remaining)>;

    CountDownTimer(std::chrono::seconds time, Report report);

    /// Goes on from the time that is left. Does nothing while running.
    void start() { timer_.start(); }
    void stop() { timer_.stop(); }

    /// Sets the time that is left, unless `time` is 0 or less. Neither starts nor stops the count.
    void adjust(std::chrono::seconds time);

    [[nodiscard]] std::chrono::seconds remaining() const { return remaining_; }

private:
    void tick();

    std::chrono::seconds remaining_{};
    Report report_;
    RepeatingTimer timer_;
};

}  // namespace Util
