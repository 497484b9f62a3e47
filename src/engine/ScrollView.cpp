/*
 * Turns touches and wheel turns into one number, the content position, which runs from 0 at the
 * start down to endPosition(). follow() decides when a touch becomes a drag, drag() moves the
 * content with the finger, and letGo() either springs back from beyond an end or coasts on. All of
 * these reach moveTo(), which places the content and tells the subclass and listeners. The running
 * animation sits in motion_, and a new drag, scrollTo() or glideTo() cancels it before moving the
 * content itself.
 */
#include "engine/ScrollView.h"

#include "engine/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Finger samples older than this count no longer towards the speed of a fling.
constexpr auto velocityWindow = 100ms;
constexpr auto overshootTime = 110ms;
constexpr auto springTime = 350ms;

// Speeds are in points a millisecond.
constexpr double slowestFling = 0.08;
constexpr double fastestFling = 4;
constexpr double shortestCoast = 450;  // Milliseconds, to which each unit of speed adds...
constexpr double coastPerSpeed = 450;  // ...this many.
constexpr double longestOvershoot = 36;
constexpr double elasticity = 0.55;

constexpr double barWidth = 2.5;
constexpr double barInset = 1.5;
constexpr double shortestBar = 20;
constexpr Color barColor{0.6, 0.6, 0.6, 0.7};

/// How far the content follows a finger that has gone `pull` beyond the end: ever less, and never a whole `length`.
double resisted(double pull, double length)
{
    // In a view 400 long, a pull of 100 gives 22000 / 455, about 48.
    return pull * elasticity * length / (length + elasticity * std::abs(pull));
}

// The inverse of resisted(): about 48 in a view 400 long gives back 100. The lower bound of 1
// keeps the divisor positive when the overscroll comes near the view's length.
double unresisted(double overscroll, double length)
{
    return overscroll * length / (elasticity * std::max(1.0, length - std::abs(overscroll)));
}

}  // namespace

ScrollView::ScrollView(const Options& options)
    : Group(options.at), options_(options), background_(addRect(options.size, {}, options.background, anchor::TopLeft)),
      content_(addGroup(options.horizontal ? Point{options.startPadding, 0} : Point{0, options.startPadding})),
      scrollBar_(addRect({}, {}, barColor, anchor::TopLeft))
{
    setClip(Rect{{}, options.size});
    scrollBar_.setCornerRadius(barWidth / 2);
    scrollBar_.setAlpha(0);
    touch.listen(lifetime(), [this](const Touch& step) {
        follow(step);
        return true;
    });
    wheel.listen(lifetime(), [this](const Wheel& turn) { return turnWheel(turn); });
}

void ScrollView::setSize(Size size)
{
    options_.size = size;
    background_.setSize(size);
    setClip(Rect{{}, size});
    moveTo(clamped(position_));
    // moveTo() reports only a changed position, so the new size needs a call of its own. When the
    // position changes too, viewportChanged() runs twice.
    viewportChanged();
}

void ScrollView::setContentLength(std::optional<double> length)
{
    options_.contentLength = length;
    // A drag or an animation under way is left alone; it takes the new end into account as it goes
    // on or when it finishes.
    if (!isScrolling())
        moveTo(clamped(position_));
}

double ScrollView::endPosition() const
{
    double length = options_.contentLength.value_or(0);
    if (!options_.contentLength) {
        const Rect reach = content_.bounds();
        length = along({reach.right(), reach.bottom()});
    }
    // A view of 400 with content of 1000 and paddings of 10 ends at -620. Content that fits gives
    // 0, so that clamped() always has a valid range.
    return std::min(0.0, viewLength() - length - options_.startPadding - options_.endPadding);
}

double ScrollView::clamped(double position) const
{
    return std::clamp(position, endPosition(), 0.0);
}

void ScrollView::scrollTo(double position, Duration time)
{
    motion_.cancel();
    // Shifts a drag in progress by the same distance, or the next move of the finger would pull
    // the content back to where it was.
    dragOffset_ += clamped(position) - position_;
    if (time > Duration::zero())
        glideTo(clamped(position), time);
    else
        moveTo(clamped(position));
}

bool ScrollView::startsDrag(const Touch& step) const
{
    if (options_.isLocked)
        return false;
    if (step.began())
        return motion_.isRunning();  // A finger that stops the content does not press what happens to lie under it.
    const Point travel = step.travel();
    const double lengthwise = std::abs(along(travel));
    // Swapping x and y makes along() give the travel across the view. With a slop of 10, a finger
    // that went 12 along and 30 across starts no drag unless dragsAtAnySlant is set.
    return step.moved() && lengthwise > options_.dragSlop &&
           (options_.dragsAtAnySlant || lengthwise > std::abs(along({travel.y, travel.x})));
}

bool ScrollView::intercepts(const Touch& step)
{
    return startsDrag(step);
}

void ScrollView::follow(const Touch& step)
{
    if (!dragging_ && startsDrag(step)) {
        if (step.moved())
            takeFocus(step);  // A finger that has begun to drag taps nothing, however short its way.
        motion_.cancel();
        dragging_ = true;
        samples_.clear();
        const double inside = clamped(position_);
        // Content caught while overscrolled must not jump, so the resistance is taken out before
        // drag() applies it again. Caught at 48 in a view 400 long with the finger at 200, the
        // offset is about 100 - 200 = -100; drag() then wants 200 - 100 = 100, which resisted()
        // turns back into 48.
        dragOffset_ = inside + unresisted(position_ - inside, viewLength()) - along(toLocal(step.position));
    }
    if (dragging_)
        drag(step);
    // Subclass and listeners hear of the last step while dragging_ is still set, before any spring
    // or coast begins.
    touchFollowed(step);
    touched.emit(step);
    if (dragging_ && step.finished())
        letGo();
}

void ScrollView::drag(const Touch& step)
{
    const double place = along(toLocal(step.position));
    // The step that ends the touch passes here too, so a finger that rested before lifting loses
    // its old samples and flings nothing. The sample added next keeps the list from being empty,
    // as velocity() needs.
    std::erase_if(samples_, [&](const Sample& sample) { return step.time - sample.time > velocityWindow; });
    samples_.push_back({step.time, place});

    const double wanted = place + dragOffset_;
    const double inside = clamped(wanted);
    moveTo(inside + resisted(wanted - inside, viewLength()));
    showScrollBar();
}

double ScrollView::velocity() const
{
    // 60 points in 80 ms make 0.75. A lone sample spans no time and counts as standing still.
    const auto span = static_cast<double>((samples_.back().time - samples_.front().time).count());
    return span > 0 ? std::clamp((samples_.back().place - samples_.front().place) / span, -fastestFling, fastestFling)
                    : 0;
}

void ScrollView::letGo()
{
    dragging_ = false;
    if (const double position = position_; position != clamped(position)) {
        glideTo(clamped(position), springTime);
        reportLimit(position);
    } else if (std::abs(velocity()) >= slowestFling) {
        coast(velocity());
    }
}

void ScrollView::coast(double velocity)
{
    // A cubic ease-out starts at three times its mean speed, which makes it start at the finger's.
    const double time = shortestCoast + coastPerSpeed * std::abs(velocity);
    const double from = position_;
    // At a speed of 1 the coast lasts 900 ms and covers 300 points; at the top speed of 4 it lasts
    // 2250 ms and covers 3000.
    const double goal = from + velocity * time / 3;
    motion_ = animate(lifetime(), Duration(std::lround(time)), Easing::OutCubic, [this, from, goal](double progress) {
        const double position = std::lerp(from, goal, progress);
        const double end = clamped(position);
        moveTo(end);
        showScrollBar();
        if (end == position)
            return;
        // An eighth of the way still left becomes the overshoot: 200 points give 25, while 400
        // would give 50 and are held to 36.
        const double overshoot = std::clamp((goal - end) / 8, -longestOvershoot, longestOvershoot);
        // glideTo() cancels this coast from within its own step, so the limit is reported once.
        // The second glide then brings the content back to the end.
        glideTo(end + overshoot, overshootTime, [this] { glideTo(clamped(position_), springTime); });
        reportLimit(position);
    });
}

bool ScrollView::turnWheel(const Wheel& turn)
{
    if (options_.isLocked || dragging_)
        return false;
    // Most mice have only the upright wheel, so it serves a horizontal view too.
    const double wanted = position_ + (along(turn.distance) != 0 ? along(turn.distance) : turn.distance.y);
    const double goal = clamped(wanted);
    // Worked out before scrollTo() changes the position. From -30, a turn of 50 stops at 0 and
    // reports the start; another such turn changes nothing and reports nothing.
    const bool arrives = goal != position_ && (goal == 0 || goal == endPosition());
    scrollTo(goal);
    showScrollBar();
    if (arrives)
        limitReached.emit(goal == 0 ? ScrollEnd::Start : ScrollEnd::End);
    return true;
}

void ScrollView::glideTo(double position, Duration time, std::function<void()> then)
{
    motion_.cancel();
    const auto step = [this, from = position_, position](double progress) {
        moveTo(std::lerp(from, position, progress));
    };
    if (!then)
        then = [this] { moveTo(clamped(position_)); };  // The content may have shrunk on the way.
    motion_ = animate(lifetime(), time, Easing::OutCubic, step, std::move(then));
}

// Meant for a position beyond an end: above 0 is past the start, and anything else is taken as
// past the far end.
void ScrollView::reportLimit(double position)
{
    limitReached.emit(position > 0 ? ScrollEnd::Start : ScrollEnd::End);
}

// Does not clamp, because drags and overshoots go beyond the ends on purpose; other callers clamp
// first.
void ScrollView::moveTo(double position)
{
    if (position == position_)
        return;
    position_ = position;
    const double offset = position + options_.startPadding;
    content_.setPosition(options_.horizontal ? Point{offset, 0} : Point{0, offset});
    viewportChanged();
    scrolled.emit(position);
}

void ScrollView::showScrollBar()
{
    const double range = -endPosition();
    if (options_.hideScrollBar || range <= 0)
        return;
    const double view = viewLength();
    // A view of 400 over a range of 600 gets a bar of 160. At position -300 it starts at 240 * 0.5
    // = 120. Clamping the fraction keeps the bar inside the view during overscroll.
    const double length = std::max(shortestBar, view * view / (view + range));
    const double start = (view - length) * std::clamp(-position_ / range, 0.0, 1.0);
    const Size size = options_.size;
    scrollBar_.setSize(options_.horizontal ? Size{length, barWidth} : Size{barWidth, length});
    scrollBar_.setPosition(options_.horizontal ? Point{start, size.height - barWidth - barInset}
                                               : Point{size.width - barWidth - barInset, start});
    // An earlier fade would go on dimming the bar. Starting it afresh on each call keeps the bar
    // visible until 400 ms after the last movement.
    cancelTweens(scrollBar_);
    scrollBar_.setAlpha(1);
    tween(scrollBar_, {.time = 250ms, .delay = 400ms, .alpha = 0});
}

}  // namespace engine
