/*
 * Turns the touches on a Caro board into pans, zooms and taps. Each touch goes through follow(),
 * which updates gesture_ and reports a completed tap; a single finger's movement is only noted
 * there, and drag() makes a pan of it once a frame. After construction the pan changes only in
 * panBy(), which also stores it globally for the next board. Zooming scales board_ while panning
 * moves paper_ inside it, so distances on the stage are divided by the scale before they are added
 * to the pan.
 */
#include "views/caro/BoardGestures.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/Logger.h"
#include "core/constants/Gomoku.h"
#include "engine/Timer.h"

#include <algorithm>
#include <cmath>

namespace views::caro {

using namespace Constants;
using engine::TouchPhase;
using rules::caro::Cell;

BoardGestures::BoardGestures(Group& board, Group& paper, const base::Lifetime& lifetime, std::function<bool()> mayTap)
    : board_(board), paper_(paper), lifetime_(lifetime), mayTap_(std::move(mayTap)), move_(keptPan())
{
}

Point BoardGestures::keptPan()
{
    return {global().gomoku.xMove, global().gomoku.yMove};
}

BoardGestures::Outcome BoardGestures::follow(const Touch& touch)
{
    // drag() reads this at the next frame. A finger that has just gone down must not pan, because
    // touchPoint_ may still hold a point of an earlier touch.
    gesture_.lastPhase = touch.phase;
    switch (touch.phase) {
    case TouchPhase::Began: begin(touch); break;
    case TouchPhase::Moved: moveOn(touch); break;
    case TouchPhase::Ended: return end(touch) ? Outcome::Tapped : Outcome::None;
    case TouchPhase::Cancelled:
        // A cancelled touch neither taps nor glides, but it must still leave the map, or the next
        // finger would count as a second one.
        endTouch(touch);
        gesture_.tapPending = false;
        return Outcome::Cancelled;
    }
    return Outcome::None;
}

void BoardGestures::drag()
{
    if (gesture_.lastPhase == TouchPhase::Moved && touchPoint_ && gesture_.panReference &&
        gesture_.touches.size() <= 1) {
        // At scale 2 a finger that moved 10 on the stage pans the paper by 5, which is drawn as 10
        // again. The reference then moves up to the finger, so that the next frame adds only what
        // is new.
        panBy((*touchPoint_ - *gesture_.panReference) * (1 / scale()));
        gesture_.panReference = touchPoint_;
    }
}

std::optional<Point> BoardGestures::pendingTap() const
{
    return gesture_.tapPending ? gesture_.panReference : std::nullopt;
}

/// A second finger starts no tap, and voids the first one's.
void BoardGestures::begin(const Touch& touch)
{
    Gesture& gesture = gesture_;
    gesture.panReference = touch.position;
    gesture.began = touch;
    // The new finger is not in the map yet, so an empty map means that it is the first one down.
    gesture.tapPending = mayTap_() && gesture.touches.empty();
    if (!gesture.tracking) {
        gesture.tracking = true;
        gesture.touches.clear();
    } else if (!gesture.pinchStartDistance) {
        Point sum;
        for (const auto& [id, each] : gesture.touches)
            sum = sum + each.position;
        const auto other =
            std::ranges::find_if(gesture.touches, [&](const auto& each) { return each.first != touch.id; });
        if (other != gesture.touches.end()) {
            // moveOn() divides by this distance, so two fingers on the same point start no pinch.
            if (const double distance = engine::distance(touch.position, other->second.position); distance > 0) {
                gesture.pinchStartDistance = distance;
                gesture.baseScale = scale();
            }
            gesture.pinchCentre = sum * (1.0 / static_cast<double>(gesture.touches.size()));
        }
    }
    gesture.touches[touch.id] = touch;
}

void BoardGestures::moveOn(const Touch& touch)
{
    Gesture& gesture = gesture_;
    touchPoint_ = touch.position;
    const Cell now = cellAt(touch.position);
    const Cell start = cellAt(touch.start);
    // Columns and rows are added up: two columns and one row away count as 3. Cells are compared
    // rather than stage distances, so a zoomed-in board allows the finger more travel.
    if (std::abs(now.col - start.col) + std::abs(now.row - start.row) > GOMOKU_TOUCH_MOVE_CANCEL_DISTANCE_LIMIT)
        gesture.tapPending = false;

    const auto other = std::ranges::find_if(gesture.touches, [&](const auto& each) { return each.first != touch.id; });
    if (gesture.pinchStartDistance && other != gesture.touches.end()) {
        // The ratio is taken against the start of the pinch, not the last step: fingers that began
        // 100 apart at scale 1 and are now 150 apart ask for scale 1.5.
        const double ratio = engine::distance(touch.position, other->second.position) / *gesture.pinchStartDistance;
        if (ratio > 0)
            zoomTo(gesture.baseScale * ratio);
    }
    // Kept for the other finger's next move, which measures its distance to this position.
    gesture.touches[touch.id] = touch;
}

/// True when the finger made a tap that may place a stone.
bool BoardGestures::end(const Touch& touch)
{
    touchPoint_ = touch.position;
    // Asked again because the answer may have changed since the finger went down.
    const bool tapped = gesture_.tapPending && mayTap_();
    if (tapped)
        gesture_.tapPending = false;
    // The lifting finger is still in the map, so a size of one means that it is the last. This has
    // to come before endTouch(), which erases it.
    if (gesture_.touches.size() <= 1)
        fling(touch);
    endTouch(touch);
    return tapped;
}

void BoardGestures::endTouch(const Touch& touch)
{
    Gesture& gesture = gesture_;
    if (gesture.touches.size() > 1)
        pullBack(GOMOKU_LIMIT_RETURN_MOVE_DURATION);
    gesture.touches.erase(touch.id);
    // begin() measures a distance only when none is set, so a finger that joins later starts a new
    // pinch from the scale reached by then.
    gesture.pinchStartDistance.reset();
    if (!gesture.touches.empty()) {
        // The finger left down drags on from where it is.
        gesture.panReference = gesture.touches.begin()->second.position;
        return;
    }
    gesture.tracking = false;
    gesture.baseScale = 1;
    gesture.pinchCentre = {};
}

/// Only a swipe to the right or downwards glides on.
void BoardGestures::fling(const Touch& touch)
{
    const auto& began = gesture_.began;
    const double elapsed = began ? std::chrono::duration<double, std::milli>(touch.time - began->time).count() : 0;
    if (elapsed > 0) {
        // An average over the whole touch, in stage units per millisecond: 60 to the right in 10
        // ms gives 6, which passes the threshold of 5. A negative speed never passes by itself,
        // yet once one axis does, both components glide.
        const Point speed = (touch.position - began->position) * (1 / elapsed);
        if (speed.x > 5 || speed.y > 5) {
            const double reach = std::chrono::duration<double, std::milli>(GOMOKU_INERTIA_MOVE_DURATION).count();
            panBy(speed * (reach / scale()), GOMOKU_INERTIA_MOVE_DURATION, Easing::OutExpo);
        }
    }
    // Set whether or not the paper glides. It waits for the glide's full time, and pullBack() then
    // works from the pan of that moment.
    engine::after(GOMOKU_INERTIA_MOVE_DURATION, lifetime_, [this] { pullBack(GOMOKU_LIMIT_RETURN_MOVE_DURATION); });
}

/// Keeps the board point under the pinch centre in place.
void BoardGestures::zoomTo(double newScale)
{
    // The lower limit itself is allowed, the upper one is not. A step outside is dropped whole and
    // the last scale stays.
    if (newScale < GOMOKU_MIN_SCALE || newScale >= GOMOKU_MAX_SCALE)
        return;
    const double former = scale();
    board_.setScale(newScale);
    const Point centre = fromOrigin(gesture_.pinchCentre);
    // With the centre 200 from the origin, going from scale 1 to 2 pans by 200 * (1/2 - 1) = -100.
    // Paper point 200 was under the centre before, and 200 / 2 + 100 = 200 still is.
    panBy(centre * (1 / newScale - 1 / former));
}

/// Brings the board back within its limits at the present scale.
void BoardGestures::pullBack(Duration time)
{
    const double s = scale();
    const Point picture{GOMOKU_IMAGE_BOARD_X + move_.x, GOMOKU_IMAGE_BOARD_Y + move_.y};
    const double d = (1 - s) * GOMOKU_IMAGE_BOARD_X;
    const double e = (1 - s) * GOMOKU_IMAGE_BOARD_Y;
    const double m = WIDTH - (GOMOKU_BOARD_IMG_WIDTH + 2 * ABS_ORIGIN_X + 2 * GOMOKU_BORDER + GOMOKU_BOARDX) * s;
    const double q =
        BOARD_IMG_HEIGHT - (GOMOKU_BOARD_IMG_HEIGHT + 2 * GOMOKU_BORDER) * s - GOMOKU_BLACKBAR_HEIGHT * (s - 1);
    global().logger->write(core::LogLevel::Info,
                           "limitTheMoving xMove:" + std::to_string(move_.x) + " curScale:" + std::to_string(s) +
                               " scaleDeltaX:" + std::to_string(d) + " boardX:" + std::to_string(picture.x));

    std::optional<double> x;
    // At scale 1 the limit d is 0, so a pan of 30 to the right is brought back to 0.
    if (move_.x * s > d)
        x = GOMOKU_IMAGE_BOARD_X * s + d / s;
    // Checked second, so this limit wins if the pan breaks both.
    if (move_.x < m / s)
        x = GOMOKU_IMAGE_BOARD_X * s + m / s;
    std::optional<double> y;
    if (move_.y * s > e)
        y = GOMOKU_IMAGE_BOARD_Y + e / s;
    if (move_.y < q / s)
        y = GOMOKU_IMAGE_BOARD_Y + q / s;
    if (x || y)
        panBy({x ? *x - picture.x : 0, y ? *y - picture.y : 0}, time, Easing::OutExpo);
}

/// The pictures get there over `time`, but the board counts as there at once.
void BoardGestures::panBy(Point offset, Duration time, Easing easing)
{
    // move_ is the target, not what is drawn, so a tween cancelled halfway loses nothing: the next
    // position or tween starts from the full sum.
    move_ = move_ + offset;
    engine::cancelTweens(paper_);
    if (time == Duration{})
        paper_.setPosition(move_);
    else
        engine::tween(paper_, {.time = time, .x = move_.x, .y = move_.y, .easing = easing});
    global().gomoku = {move_.x, move_.y};
}

Point BoardGestures::fromOrigin(Point onStage) const
{
    return onStage - board_.toStage({});
}

Point BoardGestures::onPaper(Point onStage) const
{
    return board_.toLocal(onStage) - move_;
}

Cell BoardGestures::cellAt(Point onStage) const
{
    // Rounding down before adding 1 makes cells count from 1 and keeps points before the grid out
    // of it: 2.5 widths in gives 3, half a width before gives 0, where a plain cast would give 1.
    // Nothing is clamped, so the cell may lie off the board.
    const Point local = onPaper(onStage);
    return {static_cast<int>(std::floor((local.x - GOMOKU_BOARDX - GOMOKU_IMAGE_BOARD_X) / GOMOKU_ColWidth)) + 1,
            static_cast<int>(std::floor((local.y - GOMOKU_BOARDY - GOMOKU_IMAGE_BOARD_Y) / GOMOKU_RowWidth)) + 1};
}

}  // namespace views::caro
