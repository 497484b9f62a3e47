#include "engine/Transition.h"

#include "engine/Painting.h"
#include "engine/Runtime.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"
#include "engine/Tween.h"

#include <QImage>

#include <algorithm>

namespace engine {
namespace {

class Still : public Box {
public:
    Still(const Group& subject, const Stage& stage)
        : Box(stage.screen().size(), stage.screen().center(), anchor::Center),
          image_(renderImage(subject, stage.screen(), stage.density()))
    {
    }

private:
    void paint(QPainter& painter) const override { blit(painter, image_, bounds()); }

    QImage image_;
};

/// Scales about the middle of the screen, and shifts by a number of screen widths.
struct Placement {
    double shift = 0;
    double xScale = 1;
    double yScale = 1;
    double alpha = 1;
};

void place(Group* group, const Placement& placement)
{
    if (!group)
        return;
    const Rect& screen = runtime().stage().screen();
    const Point middle = screen.center();
    group->setScale(placement.xScale, placement.yScale);
    group->setPosition(
        {middle.x * (1 - placement.xScale) + placement.shift * screen.width, middle.y * (1 - placement.yScale)});
    group->setAlpha(placement.alpha);
}

/// A scene at a share of its full presence, in the effects that shrink it.
Placement shrunk(Effect effect, double share)
{
    constexpr double smallest = 0.7;
    const double size = smallest + (1 - smallest) * share;
    if (effect == Effect::Flip)
        return {.xScale = share, .alpha = share > 0 ? 1.0 : 0.0};
    return {.xScale = size, .yScale = size, .alpha = share};
}

}  // namespace

Transition::Transition(Effect effect, const Group* leaving) : effect_(effect)
{
    const Stage& stage = runtime().stage();
    if (leaving) {
        leaving_ = &addGroup();
        leaving_->add<Still>(*leaving, stage);
    }
    addRect(stage.screen().size(), stage.screen().center(), palette::clear).blockTouches();
}

void Transition::play(Group* arriving, Duration time)
{
    if (arriving)
        arriving_ = *arriving;
    toFront();
    show(0);
    animate(
        lifetime(), time, Easing::InOutQuad, [this](double progress) { show(progress); }, [this] { finish(); });
}

void Transition::finish()
{
    place(arriving_.get(), {});
    removeSelf();
}

void Transition::show(double progress)
{
    Group* arriving = arriving_.get();
    switch (effect_) {
    case Effect::None: break;
    case Effect::CrossFade:
        // The still fades over a scene that stands ready, which keeps the middle of the fade from going dark.
        place(leaving_, {.alpha = 1 - progress});
        place(arriving, {.alpha = leaving_ ? 1 : progress});
        break;
    case Effect::FromRight:
        place(leaving_, {.shift = -progress});
        place(arriving, {.shift = 1 - progress});
        break;
    case Effect::SlideRight:
        place(leaving_, {.shift = progress});
        place(arriving, {.shift = progress - 1});
        break;
    case Effect::Flip:
    case Effect::ZoomOutIn: {
        // When one leaves and another arrives, each has half of the time.
        const double pace = leaving_ && arriving ? 2 : 1;
        place(leaving_, shrunk(effect_, std::max(0.0, 1 - progress * pace)));
        place(arriving, shrunk(effect_, std::max(0.0, 1 - (1 - progress) * pace)));
        break;
    }
    }
}

}  // namespace engine
