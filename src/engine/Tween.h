#pragma once

#include "base/Lifetime.h"
#include "engine/Time.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class DisplayObject;
struct Animation;

enum class Easing { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutExpo, OutBack, OutBounce };

/// Where a tween takes an object, from wherever it is when the delay is over. What is left out does not change.
struct Motion {
    Duration time = 500ms;
    Duration delay{};
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    std::optional<double> scale;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    Easing easing = Easing::Linear;
};

/// Refers to a tween. Dropping it lets the tween run on.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Animation> animation) : animation_(std::move(animation)) {}

    /// Stops where it is, without the completion.
    void cancel();
    [[nodiscard]] bool isRunning() const;

private:
    std::weak_ptr<Animation> animation_;
};

/// Moves `target`. The tween and its completion end with the target.
Tween tween(DisplayObject& target, const Motion& motion, std::function<void()> onComplete = {});

/// Calls `step` each frame with the eased progress; the last call gets exactly 1.
Tween animate(const base::Lifetime& lifetime, Duration time, Easing easing, std::function<void(double)> step,
              std::function<void()> onComplete = {});

void cancelTweens(const DisplayObject& target);

}  // namespace engine
