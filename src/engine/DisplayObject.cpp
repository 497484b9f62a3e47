/*
 * Carries what all objects on the screen share: leaving or reordering within a parent, conversion
 * between coordinates, ready-made listeners and the request to be painted again. Transforms and
 * repaint requests both climb the chain of parents, so an object outside the stage's tree can be
 * measured but has nobody to tell of a change.
 */
#include "engine/DisplayObject.h"

#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::removeSelf()
{
    // A second removal ends here, as the first one ended the lifetime. Otherwise ownership passes
    // from the parent to the runtime, which keeps the memory long enough for `silence` below.
    if (!lifetime_.alive())
        return;
    if (parent_)
        runtime().discard(parent_->release(*this));
    silence();
}

void DisplayObject::silence()
{
    lifetime_.end();
}

void DisplayObject::toFront()
{
    if (parent_)
        parent_->insert(*this);
}

void DisplayObject::toBack()
{
    if (!parent_)
        return;
    invalidate();
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<DisplayObject>::get);
    // Brings this object to the start, which is painted first, and keeps the others in order: A,
    // B, C with C sent back becomes C, A, B.
    std::rotate(siblings.begin(), self, self + 1);
}

void DisplayObject::setAlpha(double alpha)
{
    change(alpha_, std::clamp(alpha, 0.0, 1.0));
}

bool DisplayObject::isShown() const
{
    return isPainted() && (parent_ ? parent_->isShown() : this == &runtime().stage());
}

Transform DisplayObject::toParent() const
{
    if (rotation_ == 0)
        return {scale_.x, 0, 0, scale_.y, position_.x, position_.y};
    const double angle = rotation_ * std::numbers::pi / 180;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    // At 90 degrees and scale 1 this is {0, 1, -1, 0}, so (1, 0) goes to (0, 1): clockwise, as y
    // grows downwards.
    return {scale_.x * cosine, scale_.x * sine, -scale_.y * sine, scale_.y * cosine, position_.x, position_.y};
}

Transform DisplayObject::stageTransform() const
{
    return parent_ ? toParent().then(parent_->stageTransform()) : toParent();
}

Rect DisplayObject::stageBounds() const
{
    return stageTransform().map(bounds());
}

Point DisplayObject::toStage(Point local) const
{
    return stageTransform().map(local);
}

Point DisplayObject::toLocal(Point onStage) const
{
    return stageTransform().inverted().map(onStage);
}

void DisplayObject::onTap(std::function<void()> action)
{
    tap.listen(lifetime_, [action = std::move(action)](const Tap&) {
        action();
        return true;
    });
}

void DisplayObject::onRelease(std::function<void()> action)
{
    touch.listen(lifetime_, [this, action = std::move(action)](const Touch& step) {
        // A cancelled touch does not count as ended and runs nothing, but it is taken all the
        // same.
        if (step.ended() && bounds().contains(toLocal(step.position)))
            action();
        return true;
    });
}

void DisplayObject::blockTouches()
{
    // A tap never passes the holder of its touch.
    touch.listen(lifetime_, [](const Touch&) { return true; });
    wheel.listen(lifetime_, [](const Wheel&) { return true; });
}

void DisplayObject::takeFocus(const Touch& running)
{
    runtime().input().giveFocus(running.id, *this);
}

void DisplayObject::invalidate()
{
    if (invalid_)
        return;
    DisplayObject* root = this;
    while (root->parent_) {
        root = root->parent_;
        // A hidden ancestor shows no change, and one already marked invalid needs no second
        // notice. The object's own visibility is not tested, because `change` calls this before it
        // sets the member: an object about to appear still counts as hidden.
        if (root->invalid_ || !root->isPainted())
            return;
    }
    if (auto* stage = dynamic_cast<Stage*>(root))
        stage->noteChange(*this);
}

Box::Box(Size size, Point at, Anchor anchor) : size_(size), anchor_(anchor)
{
    setPosition(at);
}

Rect Box::bounds() const
{
    // Puts the anchor at the local origin: 100 by 40 with a centred anchor starts at (-50, -20).
    return {{-size_.width * anchor_.x, -size_.height * anchor_.y}, size_};
}

}  // namespace engine
