/*
 * Keeps timers and tweens in two lists and runs those that are due once a frame. runFrame() fires
 * due timers in order of time, then advances the tweens, and drops finished entries last. An entry
 * lives as long as its watch: emptying the watch is how an entry is cancelled or completed, and
 * the sweep removes it later.
 */
#include "engine/Scheduler.h"

#include "engine/Runtime.h"

#include <QEasingCurve>

#include <algorithm>

namespace engine {
namespace {

QEasingCurve::Type curveOf(Easing easing)
{
    switch (easing) {
    case Easing::Linear: break;
    case Easing::InQuad: return QEasingCurve::InQuad;
    case Easing::OutQuad: return QEasingCurve::OutQuad;
    case Easing::InOutQuad: return QEasingCurve::InOutQuad;
    case Easing::OutCubic: return QEasingCurve::OutCubic;
    case Easing::OutExpo: return QEasingCurve::OutExpo;
    case Easing::OutBack: return QEasingCurve::OutBack;
    case Easing::OutBounce: return QEasingCurve::OutBounce;
    }
    return QEasingCurve::Linear;
}

constexpr auto hasEnded = [](const auto& entry) { return !entry->watch.alive(); };

}  // namespace

std::weak_ptr<Appointment> Scheduler::add(Appointment appointment)
{
    return appointments_.emplace_back(std::make_shared<Appointment>(std::move(appointment)));
}

std::weak_ptr<Animation> Scheduler::add(Animation animation)
{
    return animations_.emplace_back(std::make_shared<Animation>(std::move(animation)));
}

// Empties the watch instead of erasing, because a frame in progress holds its own list of the same
// entries and must find them dead there too.
void Scheduler::cancelAnimations(const DisplayObject& target)
{
    for (const auto& animation : animations_) {
        if (animation->target == &target)
            animation->watch = {};
    }
}

void Scheduler::runFrame(Duration time)
{
    // Actions may add, cancel or clear entries, so the frame works on copies of the lists that
    // share ownership of the entries.
    std::vector<std::shared_ptr<Appointment>> due;
    std::ranges::copy_if(appointments_, std::back_inserter(due),
                         [time](const auto& each) { return each->due <= time; });
    std::ranges::stable_sort(due, {}, &Appointment::due);
    const auto running = animations_;

    for (const auto& appointment : due)
        fire(*appointment, time);
    for (const auto& animation : running)
        advance(*animation, time);

    std::erase_if(appointments_, hasEnded);
    std::erase_if(animations_, hasEnded);
}

void Scheduler::fire(Appointment& appointment, Duration time)
{
    // Checked again here, since an action fired earlier in this frame may have ended or paused
    // this one.
    if (!appointment.watch.alive() || appointment.pausedAt)
        return;
    if (appointment.remaining && --*appointment.remaining <= 0)
        appointment.watch = {};

    // Keeps its rhythm although frames are coarse, but does not fire in a burst after a stall.
    appointment.due += appointment.period;
    // With a period of 16, a timer due at 100 but reached at 150 is next due at 166, not 116.
    if (appointment.due <= time)
        appointment.due = time + appointment.period;
    runtime_.handle(appointment.action);
}

void Scheduler::advance(Animation& animation, Duration time)
{
    if (!animation.watch.alive() || time < animation.start)
        return;
    runtime_.handle([&] {
        const Duration elapsed = time - animation.start;
        if (elapsed < animation.time) {
            const double progress = std::chrono::duration<double>(elapsed) / animation.time;
            animation.step(QEasingCurve(curveOf(animation.easing)).valueForProgress(progress));
            return;
        }
        animation.step(1);
        // The last step may itself have cancelled the tween, and then onComplete is not called.
        if (std::exchange(animation.watch, {}).alive() && animation.onComplete)
            animation.onComplete();
    });
}

void Scheduler::clear()
{
    appointments_.clear();
    animations_.clear();
}

}  // namespace engine
