#include "views/room/TotalClock.h"

#include "core/util/Dates.h"

namespace views::room {

TotalClock::TotalClock(Point at) : Text({.text = Util::convertTimeToString(0s), .at = at, .anchor = anchor::CenterLeft})
{
}

void TotalClock::reset(std::chrono::seconds time)
{
    show(time);
    countdown_.emplace(time, [this](std::chrono::seconds left) {
        show(left);
        if (left == 0s)
            timeUpEvent.emit();
    });
}

void TotalClock::start()
{
    if (countdown_)
        countdown_->start();
}

void TotalClock::stop()
{
    if (countdown_)
        countdown_->stop();
}

void TotalClock::adjust(std::chrono::seconds time)
{
    remainingTime_ = time;
    if (countdown_)
        countdown_->adjust(time);
}

void TotalClock::show(std::chrono::seconds time)
{
    remainingTime_ = time;
    setText(Util::convertTimeToString(time));
}

}  // namespace views::room
