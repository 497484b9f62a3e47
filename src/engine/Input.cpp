/*
 * Turns touches, wheel steps and keys into events that display objects are offered from front to
 * back. The start of a finger settles its holder: the object whose listener took it, or a group
 * that intercepted it. Later steps go to the holder alone, or to whatever lies under the finger
 * while it has none. A finger that ends without straying or changing hands also makes a tap, and
 * two close taps a double tap. Touches that nobody takes go out through the signal of Input
 * itself.
 */
#include "engine/Input.h"

#include "engine/Alerts.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Stage.h"
#include "engine/TextField.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace engine {
namespace {

constexpr auto doubleTapTime = 350ms;
constexpr double doubleTapSlop = 25;

// Stops at the first target that takes the event. Each handle is tested just before its turn,
// since an earlier listener may have removed the object.
template <class Event>
bool offer(const std::vector<base::Handle<DisplayObject>>& targets, base::Chain<Event> DisplayObject::*chain,
           const Event& event)
{
    return std::ranges::any_of(targets, [&](const auto& target) { return target && (*target.*chain).offer(event); });
}

}  // namespace

TextField* Input::keyboardFocus() const
{
    return keyboardFocus_.get();
}

void Input::setKeyboardFocus(TextField* field)
{
    if (field == keyboardFocus_.get())
        return;
    if (auto* former = std::exchange(keyboardFocus_, field ? *field : base::Handle<TextField>()).get())
        former->focusChanged(false);
    // Telling the former field may have moved the focus again, so the new one is told only if it
    // still has it.
    if (field && field == keyboardFocus_.get())
        field->focusChanged(true);
}

void Input::feedTouch(TouchPhase phase, Point position, int id)
{
    // A finger that begins twice under one id is cancelled first, so that its holder sees an end
    // to the earlier touch.
    if (phase == TouchPhase::Began && fingers_.contains(id))
        feedTouch(TouchPhase::Cancelled, position, id);

    runtime_.handle([&] {
        if (phase == TouchPhase::Began)
            begin({phase, id, position, position, now()});
        else if (const auto finger = fingers_.find(id); finger != fingers_.end())
            carryOn({phase, id, position, finger->second.last.start, now()});
    });
    // Erased only after the handling, because deliver still looks the finger up by its id.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        fingers_.erase(id);
}

void Input::feedWheel(Point position, Point distance)
{
    runtime_.handle([&] { offer(targetsAt(position), &DisplayObject::wheel, {position, distance}); });
}

void Input::feedKey(Key key)
{
    if (!runtime_.alerts().isModal())
        runtime_.handle([&] { runtime_.scenes().pressKey(key); });
}

// Lists children before their group and front before back. A group is hit only through a child, so
// its empty space lets a touch pass to what lies behind.
bool Input::collect(DisplayObject& object, Point inParent, Targets& targets)
{
    if (!object.isPainted() && !object.hitTestable_)
        return false;
    const Point local = object.toParent().inverted().map(inParent);

    bool hit = false;
    if (auto* group = dynamic_cast<Group*>(&object)) {
        if (group->clip_ && !group->clip_->contains(local))
            return false;
        for (const auto& child : std::views::reverse(group->children_))
            hit |= collect(*child, local, targets);
    } else {
        hit = object.contains(local);
    }
    if (hit)
        targets.emplace_back(object);
    return hit;
}

Input::Targets Input::targetsAt(Point position) const
{
    Targets targets;
    collect(runtime_.stage(), position, targets);
    return targets;
}

Input::Targets Input::tapTargets(const Finger& finger) const
{
    Targets targets = targetsAt(finger.last.start);
    if (!finger.holder)
        return targets;
    // Nothing beyond the holder gets the tap: with label, button and group as targets and the
    // button as holder, the label and button remain. If the holder is gone or was not under the
    // start, the list becomes empty.
    const auto holder = std::ranges::find(targets, finger.holder->get(), &base::Handle<DisplayObject>::get);
    targets.erase(holder == targets.end() ? targets.begin() : holder + 1, targets.end());
    return targets;
}

Group* Input::interceptor(const DisplayObject& object, const Touch& next)
{
    for (Group* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->intercepts(next))
            return ancestor;
    }
    return nullptr;
}

void Input::begin(const Touch& began)
{
    if (!multitouch_ && !fingers_.empty())
        return;
    Finger& finger = fingers_[began.id] = {began};
    if (fingers_.size() > 1) {
        for (auto& [id, each] : fingers_)
            each.mayTap = false;
    }

    for (const auto& target : targetsAt(began.position)) {
        if (!target)
            continue;
        if (Group* group = interceptor(*target, began)) {
            // An intercepting group becomes the holder before the touch is delivered, so deliver
            // sends the beginning straight to it, and no tap can follow.
            finger = {began, *group, false};
            deliver(began);
            return;
        }
        if (target->touch.offer(began)) {
            // The listener may have given the finger to another object through giveFocus; that
            // choice stands.
            finger.holder = finger.holder.value_or(target);
            return;
        }
    }
    touch.emit(began);
}

void Input::carryOn(const Touch& next)
{
    Finger& finger = fingers_.at(next.id);
    finger.last = next;
    if (distance(next.position, next.start) > tapSlop)
        finger.mayTap = false;

    if (next.moved() && finger.holder && *finger.holder) {
        if (Group* group = interceptor(**finger.holder, next))
            giveFocus(next.id, *group);
    }

    // Found first, so that what the release opens does not get the tap; nor does a scene that arrived under the finger.
    const bool isTap = next.ended() && finger.mayTap && !runtime_.scenes().isInTransition();
    const Targets tapped = isTap ? tapTargets(finger) : Targets();
    deliver(next);
    // Read again, because a listener may have called giveFocus during the delivery and so spoiled
    // the tap.
    if (isTap && finger.mayTap)
        deliverTap(tapped, next, finger.holder.has_value());
}

void Input::deliver(const Touch& next)
{
    // A holder that was removed leaves an empty handle here, so the rest of its touch goes nowhere
    // instead of reaching other objects.
    if (const auto holder = fingers_.at(next.id).holder)
        offer({*holder}, &DisplayObject::touch, next);
    else if (!offer(targetsAt(next.position), &DisplayObject::touch, next))
        touch.emit(next);
}

void Input::deliverTap(const Targets& targets, const Touch& ended, bool held)
{
    const bool isSecond = lastTap_ && ended.time - lastTap_->time <= doubleTapTime &&
                          distance(ended.position, lastTap_->position) <= doubleTapSlop;
    // A second tap clears the memory, so that three taps at 0, 300 and 600 ms make one double tap
    // and the third starts a new pair.
    lastTap_ = isSecond ? std::nullopt : std::optional(ended);

    const Tap event{ended.position};
    if (!offer(targets, &DisplayObject::tap, event) && !held)
        tap.emit(event);
    if (isSecond)
        offer(targets, &DisplayObject::doubleTap, event);
}

void Input::giveFocus(int id, DisplayObject& object)
{
    const auto found = fingers_.find(id);
    if (found == fingers_.end())
        return;
    Finger& finger = found->second;
    finger.mayTap = false;
    // The new holder is in place before the former one hears of the cancellation. An object that
    // already holds the finger loses only its tap.
    const auto former = std::exchange(finger.holder, object);
    if (!former || former->get() == &object)
        return;

    Touch cancelled = finger.last;
    cancelled.phase = TouchPhase::Cancelled;
    offer({*former}, &DisplayObject::touch, cancelled);
}

}  // namespace engine
