#pragma once

#include "core/util/Timers.h"
#include "views/Kit.h"

#include <optional>

namespace views::room {

/// The label that counts down a player's time for the whole game.
class TotalClock : public Text {
public:
    /// `at` is the middle of the left edge.
    explicit TotalClock(Point at);

    /// The count has reached 0.
    Signal<> timeUpEvent;

    /// Shows `time` and puts a stopped countdown from it in place of the present one.
    void reset(std::chrono::seconds time);

    /// These two do nothing before the first `reset`.
    void start();
    void stop();

    /// Takes the server's word for the time left. The label follows at the next step. A countdown is never set to 0
    /// or less.
    void adjust(std::chrono::seconds time);

    [[nodiscard]] std::chrono::seconds remainingTime() const { return remainingTime_; }

private:
    void show(std::chrono::seconds time);

    std::chrono::seconds remainingTime_{};
    std::optional<Util::CountDownTimer> countdown_;
};

}  // namespace views::room
