#pragma once

#include <chrono>

// Durations are written `100ms` and `5s` throughout the app.
using namespace std::chrono_literals;

namespace engine {

using Duration = std::chrono::milliseconds;
using WallTime = std::chrono::sys_time<Duration>;

inline constexpr int framesPerSecond = 30;
using Frames = std::chrono::duration<Duration::rep, std::ratio<1, framesPerSecond>>;

/// The time since the app started. It moves once a frame.
[[nodiscard]] Duration now();

/// The date and time, on the same clock.
[[nodiscard]] WallTime wallTime();

}  // namespace engine
