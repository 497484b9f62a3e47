#pragma once

#include "base/Lifetime.h"
#include "engine/Tween.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Runtime;

/// A timer's place in the schedule.
struct Appointment {
    base::Lifetime::Watch watch;  ///< Emptied when the last firing begins.
    Duration due;
    Duration period;
    std::optional<int> remaining;  ///< Without end when absent.
    std::function<void()> action;
    std::optional<Duration> pausedAt;
};

/// A tween's place in the schedule.
struct Animation {
    base::Lifetime::Watch watch;  ///< Emptied when it completes or is cancelled.
    const DisplayObject* target = nullptr;
    Duration start;
    Duration time;
    Easing easing = Easing::Linear;
    std::function<void(double)> step;
    std::function<void()> onComplete;
};

/// Runs the timers and tweens, each call as an event of its own.
class Scheduler {
public:
    explicit Scheduler(Runtime& runtime) : runtime_(runtime) {}

    std::weak_ptr<Appointment> add(Appointment appointment);
    std::weak_ptr<Animation> add(Animation animation);
    void cancelAnimations(const DisplayObject& target);

    /// What is added meanwhile waits for the next frame.
    void runFrame(Duration time);

    void clear();

private:
    void fire(Appointment& appointment, Duration time);
    void advance(Animation& animation, Duration time);

    Runtime& runtime_;
    std::vector<std::shared_ptr<Appointment>> appointments_;
    std::vector<std::shared_ptr<Animation>> animations_;
};

}  // namespace engine
