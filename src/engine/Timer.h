#pragma once

#include "base/Lifetime.h"
#include "engine/Time.h"

#include <functional>
#include <memory>

namespace engine {

struct Appointment;

/// A timer to keep as a member: it dies with its owner, and never fires once its owner was removed from the display
/// or its screen was left. It fires between frames, at most once a frame, and may be restarted from its own action.
class Timer {
public:
    Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    /// Each of these replaces what the timer was doing.
    void once(Duration delay, std::function<void()> action);
    void every(Duration period, std::function<void()> action);
    void repeat(int times, Duration period, std::function<void()> action);

    void stop();
    void pause();
    void resume();

    /// Running or paused.
    [[nodiscard]] bool isActive() const;

private:
    base::Lifetime lifetime_;
    std::weak_ptr<Appointment> appointment_;
};

/// Runs `action` once, unless `lifetime` ends first. A delay of 0 means the next frame.
void after(Duration delay, const base::Lifetime& lifetime, std::function<void()> action);

}  // namespace engine
