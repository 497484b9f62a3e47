#pragma once

#include "core/util/Timers.h"
#include "views/Kit.h"

namespace views::room {

/// The pie that shows how much of a move's time is left. Its sixteen segments go one by one, and it runs out one
/// period after the last has gone, so it errs on the player's side.
class TurnClock : public Group {
public:
    static constexpr Size size{16, 16};

    /// `at` is the top-left corner.
    TurnClock(Point at, std::chrono::seconds stepTime);

    Signal<> timeUpEvent;

    /// Goes on and off once a second while time is short, and off when the clock is stopped.
    Signal<bool> warning;

    /// Counts from the full pie. A player whose `totalLeft` is shorter than a move is warned of that instead.
    void start(std::optional<std::chrono::seconds> totalLeft = {});

    /// Shows the empty pie.
    void stop();

    /// Sets the pie to the time that is left, unless that is 0 or less. The timers keep their beat, and the clock
    /// runs out at none that comes before that time has passed.
    void adjust(std::chrono::seconds left);

private:
    void showSegments();
    void dropSegment();
    void blink();

    std::chrono::seconds stepTime_;
    std::chrono::seconds warningCounter_{};
    engine::Duration earliestTimeUp_{};
    int segments_ = 0;
    bool isWarning_ = false;
    Image& dot_;
    Image& pie_;
    Util::RepeatingTimer segmentTimer_;
    Util::RepeatingTimer blinkTimer_;
};

}  // namespace views::room
