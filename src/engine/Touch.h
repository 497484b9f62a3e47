#pragma once

#include "engine/Geometry.h"
#include "engine/Time.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One step of one finger, in stage coordinates (`DisplayObject::toLocal` converts).
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    int id = 0;
    Point position;
    Point start;
    Duration time{};

    [[nodiscard]] Point travel() const { return position - start; }
    [[nodiscard]] bool began() const { return phase == TouchPhase::Began; }
    [[nodiscard]] bool moved() const { return phase == TouchPhase::Moved; }
    [[nodiscard]] bool ended() const { return phase == TouchPhase::Ended; }

    /// Ended or cancelled.
    [[nodiscard]] bool finished() const { return !began() && !moved(); }
};

/// How far a finger may wander and still be tapping.
inline constexpr double tapSlop = 10;

struct Tap {
    Point position;
};

/// A turn of the mouse wheel: the content is asked to move by `distance` points.
struct Wheel {
    Point position;
    Point distance;
};

/// The device's own keys, reported when released.
enum class Key { Back, Menu };

}  // namespace engine
