#include "engine/Transition.h"

#include "engine/Painting.h"
#include "engine/Picture.h"
#include "engine/Runtime.h"
#include "engine/ScreenCanvases.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"
#include "engine/Tween.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool isOpaque(const QImage& image)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

QSize screenPixels(const Stage& stage)
{
    return pixelSize(stage.screen().size(), stage.density());
}

bool paintsAnything(const DisplayObject& object)
{
    if (!object.isVisible() || object.alpha() <= 0)
        return false;
    const auto* group = dynamic_cast<const Group*>(&object);
    return !group ? !object.bounds().empty()
                  : std::ranges::any_of(group->children(), [](const auto& child) { return paintsAnything(*child); });
}

/// When all the scenes leave and nothing lies above them, the window's last picture shows just them, and saves
/// painting them again.
QImage stillOf(const Group& leaving, const Stage& stage, ScreenCanvases& canvases)
{
    QImage still = canvases.take(screenPixels(stage));
    const bool isAlone =
        &leaving == &stage.sceneLayer() && !paintsAnything(stage.topLayer()) && !paintsAnything(stage.systemLayer());
    if (isAlone && stage.shownPicture() && stage.shownPicture()->copyTo(still)) {
        still.reinterpretAsFormat(QImage::Format_RGB32);  // What the window shows is opaque.
        return still;
    }
    still.fill(Qt::transparent);
    renderOnto(still, leaving, stage.screen(), stage.density());
    return still;
}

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

/// Whether `object` is the only thing in its layer that paints.
bool isAloneInItsLayer(const DisplayObject& object)
{
    const auto& siblings = object.parent()->children();
    return std::ranges::none_of(
        siblings, [&](const auto& sibling) { return sibling.get() != &object && paintsAnything(*sibling); });
}

/// What shows through a picture that lies over nothing but the stage's black is black: premultiplied, its pixels are
/// then what the window shows, made opaque.
void putOntoBlack(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::for_each(line, line + image.width(), [](QRgb& pixel) { pixel |= 0xff000000; });
    }
}

}  // namespace

/// A picture of the whole screen, which moves and scales at the cost of one copy of its pixels.
class Transition::Still : public Box {
public:
    Still(QImage image, const Stage& stage, bool isOverBlack)
        : Box(stage.screen().size(), stage.screen().center(), anchor::Center), image_(std::move(image))
    {
        // An opaque picture is copied instead of blended. Most screens are opaque, and looking costs less than
        // writing every pixel.
        const bool isOpaqueAlready = isOpaque(image_);
        const bool canBeOpaque = isOverBlack && image_.format() == QImage::Format_ARGB32_Premultiplied;
        if (!isOpaqueAlready && canBeOpaque)
            putOntoBlack(image_);
        if (isOpaqueAlready || canBeOpaque)
            image_.reinterpretAsFormat(QImage::Format_RGB32);
    }

    [[nodiscard]] QImage takeImage() { return std::exchange(image_, {}); }

private:
    /// While it shrinks or flips it is drawn from its nearest pixels: a smoothed picture of the whole screen costs a
    /// frame several times as much, and in motion the two look alike.
    void paint(QPainter& painter) const override
    {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        blit(painter, image_, bounds());
        painter.restore();
    }

    QImage image_;
};

Transition::Transition(Effect effect, const Group* leaving, ScreenCanvases& canvases)
    : effect_(effect), canvases_(canvases), arrivingCanvas_(std::make_unique<QImage>())
{
    const Stage& stage = runtime().stage();
    if (leaving) {
        // When all the scenes leave, only black lies beneath their picture, unless it fades over the arriving one.
        const bool isOverBlack = leaving == &stage.sceneLayer() && effect != Effect::CrossFade;
        leaving_ = &addGroup();
        leavingPicture_ = &leaving_->add<Still>(stillOf(*leaving, stage, canvases_), stage, isOverBlack);
    }
    addRect(stage.screen().size(), stage.screen().center(), palette::clear).blockTouches();
}

void Transition::play(Group* arriving, Duration time)
{
    if (arriving) {
        arriving_ = *arriving;
        hasArriving_ = true;
        arriving->setVisible(false);  // Its picture stands in for it.
    }
    toFront();
    show(0);
    animate(
        lifetime(), time, Easing::InOutQuad,
        [this](double progress) {
            ++steps_;
            // While the arriving scene's pictures are being made, both stand still, and then move over the rest of
            // the time.
            if (arriving_ && !startedAt_ && arePicturesMade())
                startedAt_ = progress;
            prepareForArriving();
            const double shown = !arriving_        ? progress
                                 : !startedAt_     ? 0
                                 : *startedAt_ < 1 ? (progress - *startedAt_) / (1 - *startedAt_)
                                                   : 1;
            if (startedAt_ && !arrivingStill_ && arriving_ && (!hasHalves() || shown > 0.5))
                takeArrivingPicture();
            show(shown);
        },
        [this] { finish(); });
}

Transition::~Transition() = default;

/// The first step after the change's own frame makes the blank canvas of the arriving scene's picture, which the step
/// that takes the picture need then only paint.
void Transition::prepareForArriving()
{
    if (arriving_ && !startedAt_ && steps_ == 2)
        *arrivingCanvas_ = canvases_.blank(screenPixels(runtime().stage()));
}

/// Once the scene has been entered and has shown what it shows at first; Flip and ZoomOutIn show it only in their
/// second half, and its picture waits till then. Painting it, and then the first step that moves it, is heavy work for
/// one frame, to which the workers' share would add.
void Transition::takeArrivingPicture()
{
    if (arrivingStill_ || !arriving_)
        return;
    runtime().pictures().holdWorkersTillNextFrame();
    const Stage& stage = runtime().stage();
    QImage canvas = std::exchange(*arrivingCanvas_, {});
    if (canvas.size() != screenPixels(stage))
        canvas = canvases_.blank(screenPixels(stage));  // None was made, or the window has changed since.
    renderOnto(canvas, *arriving_, stage.screen(), stage.density());
    arrivingStill_ = &addGroup();
    arrivingPicture_ = &arrivingStill_->add<Still>(std::move(canvas), stage, isAloneInItsLayer(*this));
    arrivingStill_->toBack();
}

/// Whether the motion may start: at the first of the first few steps at which the arriving scene's pictures were all
/// made at the step before too, or else at the last of them, and what is still left is made at once when its picture
/// is taken. Meanwhile the pictures of its first painting are made on their workers, over frames that paint nothing,
/// rather than all awaited in one. The workers' share of a frame comes before its step, so the frame of the step that
/// finds the last of them made has already spent it; the picture waits for the next, which has nothing else to do.
/// Which step it is changes only what the first frames show, never how long the change takes.
bool Transition::arePicturesMade()
{
    const bool areMade = !runtime().pictures().isMakingExpected();
    const bool wereMade = std::exchange(werePicturesMade_, areMade);
    return steps_ >= lastWaitingStep() || (steps_ >= firstStep() && wereMade && areMade);
}

int Transition::firstStep() const
{
    // A fade may start a step later than the others, since it moves nothing.
    return effect_ == Effect::CrossFade ? 3 : 2;
}

int Transition::lastWaitingStep() const
{
    constexpr int stepsOfWaiting = 3;
    return firstStep() + stepsOfWaiting;
}

bool Transition::hasHalves() const
{
    return (effect_ == Effect::Flip || effect_ == Effect::ZoomOutIn) && leaving_;
}

void Transition::finish()
{
    if (arriving_)
        arriving_->setVisible(true);
    for (Still* still : {leavingPicture_, arrivingPicture_}) {
        if (still)
            canvases_.keep(still->takeImage());
    }
    canvases_.keep(std::exchange(*arrivingCanvas_, {}));
    removeSelf();
}

void Transition::show(double progress)
{
    Group* arriving = arrivingStill_;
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
        const double pace = leaving_ && hasArriving_ ? 2 : 1;
        place(leaving_, shrunk(effect_, std::max(0.0, 1 - progress * pace)));
        place(arriving, shrunk(effect_, std::max(0.0, 1 - (1 - progress) * pace)));
        break;
    }
    }
}

}  // namespace engine
