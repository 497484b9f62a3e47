/*
 * Turns a motion or a plain step function into an animation that the runtime's scheduler plays.
 * Each step places the object anew from its starting pose and the progress, so rounding doesn't
 * add up from frame to frame. The handles share the scheduled animation weakly, and cancelling
 * works through the lifetime watch inside it.
 */
#include "engine/Tween.h"

#include "engine/DisplayObject.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"

#include <cmath>

namespace engine {
namespace {

struct Pose {
    double x, y, alpha, xScale, yScale, rotation;
};

Pose poseOf(const DisplayObject& object)
{
    return {object.x(), object.y(), object.alpha(), object.xScale(), object.yScale(), object.rotation()};
}

void apply(DisplayObject& target, const Pose& from, const Motion& to, double progress)
{
    // What the motion leaves out keeps its present value, which another tween may be changing.
    const Pose present = poseOf(target);
    // A goal gives a point between the two poses: alpha from 1 to 0 stands at 0.75 when progress
    // is 0.25. At progress 1 the result is exactly the goal.
    const auto between = [&](double Pose::*property, std::optional<double> goal) {
        return goal ? std::lerp(from.*property, *goal, progress) : present.*property;
    };
    target.setPosition({between(&Pose::x, to.x), between(&Pose::y, to.y)});
    target.setAlpha(between(&Pose::alpha, to.alpha));
    // A scale for one axis wins over the common one: scale 2 with xScale 3 aims at 3 across and 2
    // down.
    target.setScale(between(&Pose::xScale, to.xScale ? to.xScale : to.scale),
                    between(&Pose::yScale, to.yScale ? to.yScale : to.scale));
    target.setRotation(between(&Pose::rotation, to.rotation));
}

}  // namespace

void Tween::cancel()
{
    // Only the watch is emptied, which isRunning sees at once. A handle that refers to nothing
    // locks to null and is left alone.
    if (const auto animation = animation_.lock())
        animation->watch = {};
}

bool Tween::isRunning() const
{
    const auto animation = animation_.lock();
    return animation && animation->watch.alive();
}

Tween tween(DisplayObject& target, const Motion& motion, std::function<void()> onComplete)
{
    // The pose is taken at the first step, not here, so changes made during the delay count. The
    // lambda is mutable to keep that pose for later steps.
    auto step = [&target, motion, from = std::optional<Pose>()](double progress) mutable {
        if (!from)
            from = poseOf(target);
        apply(target, *from, motion, progress);
    };
    return Tween(runtime().scheduler().add(Animation{target.lifetime().watch(), &target, now() + motion.delay,
                                                     motion.time, motion.easing, step, std::move(onComplete)}));
}

Tween animate(const base::Lifetime& lifetime, Duration time, Easing easing, std::function<void(double)> step,
              std::function<void()> onComplete)
{
    return Tween(runtime().scheduler().add(
        Animation{lifetime.watch(), nullptr, now(), time, easing, std::move(step), std::move(onComplete)}));
}

void cancelTweens(const DisplayObject& target)
{
    runtime().scheduler().cancelAnimations(target);
}

}  // namespace engine
