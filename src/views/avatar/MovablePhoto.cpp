#include "views/avatar/MovablePhoto.h"

#include <algorithm>

namespace views {
namespace {

constexpr double dragSlack = 30;    // How far an edge may be dragged into the square.
constexpr double pinchSlack = 10;   // A photo this much smaller than the square is pinched no further...
constexpr double leastScale = 0.5;  // ...and no single step takes it below this.
constexpr auto settleTime = 100ms;

Size fitted(Size pixels)
{
    const double factor = WIDTH / std::min(pixels.width, pixels.height);
    return {pixels.width * factor, pixels.height * factor};
}

/// The move along one axis that closes the gap at the start of the square, or else that at its end.
double closing(double startGap, double endGap)
{
    return startGap > 0 ? -startGap : std::max(endGap, 0.0);
}

}  // namespace

MovablePhoto::MovablePhoto(std::string path, Size pixels, Rect square)
    : Image(std::move(path), fitted(pixels), square.center()), square_(square)
{
    touch.listen(lifetime(), [this](const Touch& step) {
        const Finger finger{step.id, parent()->toLocal(step.position)};
        if (step.began())
            press(finger);
        else if (step.moved())
            move(finger);
        else
            release();
        return true;
    });
}

void MovablePhoto::press(Finger finger)
{
    engine::cancelTweens(*this);
    fingers_.push_back(finger);
    if (fingers_.size() == 1)
        grip_ = finger.at - position();
    else if (spread() > 0)
        pinch_ = Pinch{spread(), xScale()};
}

void MovablePhoto::move(Finger finger)
{
    const auto known = std::ranges::find(fingers_, finger.id, &Finger::id);
    if (known == fingers_.end())
        return;
    *known = finger;
    if (fingers_.size() == 1)
        dragTo(finger.at - grip_);
    else
        zoom();
}

void MovablePhoto::release()
{
    if (fingers_.empty())
        return;
    fingers_.clear();
    pinch_.reset();

    const Rect shown = shownAt(position());
    engine::Motion settling{.time = settleTime,
                            .x = x() + closing(shown.x - square_.x, square_.right() - shown.right()),
                            .y = y() + closing(shown.y - square_.y, square_.bottom() - shown.bottom())};
    // A ratio above 1, taken as the scale itself: the photo comes back somewhat larger than it started.
    if (shorterSide() < square_.width)
        settling.scale = square_.width / shorterSide();
    engine::tween(*this, settling);
}

void MovablePhoto::dragTo(Point center)
{
    const Rect reach = shownAt(center).grown(dragSlack);
    if (reach.x <= square_.x && reach.y <= square_.y && reach.right() >= square_.right() &&
        reach.bottom() >= square_.bottom())
        setPosition(center);
}

void MovablePhoto::zoom()
{
    if (pinch_ && shorterSide() >= square_.width - pinchSlack)
        setScale(std::max(pinch_->scale * spread() / pinch_->distance, leastScale));
}

Rect MovablePhoto::shownAt(Point center) const
{
    return Rect::around(center, {size().width * xScale(), size().height * yScale()});
}

double MovablePhoto::shorterSide() const
{
    return std::min(size().width, size().height) * xScale();
}

}  // namespace views
