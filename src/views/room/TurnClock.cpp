#include "views/room/TurnClock.h"

#include "core/Constants.h"
#include "core/util/Assets.h"

#include <algorithm>
#include <array>

namespace views::room {
namespace {

using std::chrono::seconds;

constexpr int segmentCount = 16;
constexpr auto blinkPeriod = 500ms;

/// Whatever the server says, the pie has a period above 0 that fits a duration.
constexpr seconds shortestStep = 1s;
constexpr seconds longestStep = 24h * 365;

/// The usual move times warn a little ahead of time.
seconds warningHorizon(seconds stepTime)
{
    using Entry = std::pair<seconds, seconds>;
    constexpr std::array<Entry, 6> horizons{
        {{18s, 17s}, {30s, 28s}, {60s, 56s}, {120s, 114s}, {180s, 172s}, {360s, 350s}}};
    const auto* found = std::ranges::find(horizons, stepTime, &Entry::first);
    return found == horizons.end() ? stepTime : found->second;
}

std::string piePath(int segments)
{
    return Util::getImagePath("timer/timer_" + std::to_string(segments) + ".png");
}

}  // namespace

TurnClock::TurnClock(Point at, seconds stepTime)
    : Group(at), stepTime_(std::clamp(stepTime, shortestStep, longestStep)),
      dot_(addImage(Util::getImagePath("timer/timer_dot.png"), size, {}, anchor::TopLeft)),
      pie_(addImage(piePath(segmentCount), size, {}, anchor::TopLeft)),
      segmentTimer_(Duration(stepTime_) / segmentCount, [this] { dropSegment(); }),
      blinkTimer_(blinkPeriod, [this] { blink(); })
{
    dot_.setVisible(false);
    pie_.setVisible(false);
}

void TurnClock::start(std::optional<seconds> totalLeft)
{
    warningCounter_ = totalLeft && *totalLeft < stepTime_ ? *totalLeft : warningHorizon(stepTime_);
    segments_ = segmentCount;
    earliestTimeUp_ = {};
    showSegments();
    segmentTimer_.start();
    blinkTimer_.start();
}

void TurnClock::stop()
{
    segmentTimer_.stop();
    blinkTimer_.stop();
    segments_ = 0;
    showSegments();
    dot_.setVisible(false);
    if (std::exchange(isWarning_, false))
        warning.emit(false);
}

void TurnClock::adjust(seconds left)
{
    if (left <= 0s)
        return;
    segments_ = static_cast<int>(std::min(left, stepTime_) * segmentCount / stepTime_);
    earliestTimeUp_ = engine::now() + std::min(left, stepTime_);
    showSegments();
}

void TurnClock::showSegments()
{
    pie_.setPath(piePath(segments_));
    pie_.setVisible(true);
}

void TurnClock::dropSegment()
{
    showSegments();
    if (segments_ > 0) {
        --segments_;
        return;
    }
    if (engine::now() < earliestTimeUp_)
        return;
    segmentTimer_.stop();
    timeUpEvent.emit();
}

void TurnClock::blink()
{
    const bool isLit = !dot_.isVisible();
    dot_.setVisible(isLit);
    if (!isLit)
        --warningCounter_;

    const bool warns = isLit && warningCounter_ < Constants::TIMEOUT_WARNING_SINCE;
    if (std::exchange(isWarning_, warns) != warns)
        warning.emit(warns);
}

}  // namespace views::room
