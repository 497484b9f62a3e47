/*
 * Turns touches into requests for a position and slides the main view there. Touches reach
 * `follow`, which opens a `Drag` and passes steps to `move` while the finger travels and to
 * `release` at the end. Those two just ask, through `swiped`; the slide happens when the owner
 * calls `slideTo`. The position is not stored: `current` reads it from the x of `main`, which both
 * a drag and the tween write, so either cancels a running tween before it takes over.
 */
#include "scenes/three_view/Panes.h"

#include "views/TextField.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace scenes {
namespace {

using namespace Constants;
using namespace views;

constexpr auto slideTime = 100ms;
constexpr double sizeForMove = 1.5 * STANDARD_SIZE;
constexpr double swipeThreshold = 2 * STANDARD_SIZE;
constexpr double longestTap = 5;

double paneWidth()
{
    return MAXIMUN_SLIDE_LENGHT_TOLERANCE_RIGHT;
}

/// Where the main view stands in a position.
double restingX(Position position)
{
    // With Left as -1 and Right as 1, a pane 300 wide puts the main view at 300 for Left, 0 for
    // Center and -300 for Right.
    return -static_cast<int>(position) * paneWidth();
}

/// One step along the row of positions for a swipe that is long enough; the same position at the end of the row.
Position getNextPosition(Position position, double travel)
{
    // A swipe to the right has positive travel and steps towards Left. From Right (1) it gives 0,
    // Center; from Left (-1) it gives -2, which the clamp holds at -1.
    const int step = travel >= swipeThreshold ? -1 : travel <= -swipeThreshold ? 1 : 0;
    return static_cast<Position>(std::clamp(static_cast<int>(position) + step, -1, 1));
}

}  // namespace

Panes::Panes() : left(addGroup()), right(addGroup({WIDTH - paneWidth(), 0})), main(addGroup())
{
    main.addRect({WIDTH, HEIGHT}, screenCenter(), COLOR::BLACK);
    main.setClip(Rect{{}, {WIDTH, HEIGHT}});
    uncover(Position::Center);
    touch.listen(lifetime(), [this](const Touch& step) {
        follow(step);
        return true;
    });
}

Position Panes::current() const
{
    // In the middle of a slide this names the side on which the main view still stands, even if it
    // is on its way to Center.
    return main.x() > 0 ? Position::Left : main.x() < 0 ? Position::Right : Position::Center;
}

void Panes::slideTo(Position position)
{
    // Center hides both panes at once, before the main view has slid back.
    uncover(position);
    slide_.cancel();
    slide_ = engine::tween(main, {.time = slideTime, .x = restingX(position)});
}

void Panes::uncover(Position position)
{
    left.setVisible(position == Position::Left);
    right.setVisible(position == Position::Right);
}

std::optional<Position> Panes::destination(Position from, const Touch& step) const
{
    // The start of the touch decides, in the coordinates of the whole view, so the zones stay put
    // while `main` moves.
    const double x = toLocal(step.start).x;
    if (from == Position::Center && x <= sizeForMove)
        return Position::Left;
    if (from == Position::Center && x >= WIDTH - sizeForMove)
        return Position::Right;
    if ((from == Position::Right && x <= paneWidth()) || (from == Position::Left && x >= paneWidth()))
        return Position::Center;
    return std::nullopt;
}

bool Panes::isOnMain(const Touch& step) const
{
    return Rect{{}, {WIDTH, HEIGHT}}.contains(main.toLocal(step.start));
}

bool Panes::intercepts(const Touch& step)
{
    // While a pane is open, what shows of the main view only closes it: none of its controls may act.
    if (step.began())
        return current() != Position::Center && isOnMain(step);
    const Point travel = step.travel();
    // A diagonal is left to the controls within: a travel of 20 by 20 does not count as sideways.
    const bool isSideways = std::abs(travel.x) > std::max(engine::tapSlop, std::abs(travel.y));
    return step.moved() && isSideways && (current() != Position::Center || destination(current(), step));
}

void Panes::follow(const Touch& step)
{
    // A touch taken over from a control can arrive here as a move, without its beginning, so a
    // missing `drag_` starts one too. `move` and `release` dereference it unchecked.
    if (step.began() || !drag_) {
        hideKeyboard();
        drag_ = Drag{current(), main.x()};
    }
    if (step.moved())
        move(step);
    else if (step.finished())
        release(step);
}

void Panes::move(const Touch& step)
{
    const auto to = destination(drag_->from, step);
    if (!to)
        return;
    // Signed, so that travel towards the target is positive progress on either side. With a pane
    // 300 wide, Center to Right is a way of -300, and a travel of -60 gives 0.2. Travel away from
    // the target counts as 0.
    const double way = restingX(*to) - restingX(drag_->from);
    const double progress = std::max(0.0, step.travel().x / way);
    const bool snaps = progress * paneWidth() >= LIMITED_RANGE_FOR_SLIDING;
    // Asks once per crossing of the limit. Dragging back below it clears the flag, after which the
    // main view follows the finger again and can snap anew.
    if (snaps && !drag_->hasSnapped)
        swiped.emit(*to);
    drag_->hasSnapped = snaps;
    if (snaps)
        return;

    slide_.cancel();
    // On the way to Center, the pane that is being closed must stay visible beside the main view.
    uncover(*to == Position::Center ? drag_->from : *to);
    main.setX(std::clamp(drag_->startX + progress * way, -paneWidth(), paneWidth()));
}

void Panes::release(const Touch& step)
{
    // Taken out first, so that no drag is left when the listeners of `swiped` run.
    const Drag drag = *std::exchange(drag_, {});
    if (drag.hasSnapped)
        return;  // `move` has asked for its position already.

    const Position from = drag.from;
    const double travel = step.travel().x;
    const bool startedWell = destination(from, step).has_value();
    const bool isClosingTap = std::abs(travel) < longestTap && (from == Position::Right || startedWell);
    // A swipe too short for a step yields `from` again. That request still matters: it lets the
    // owner slide the main view back from where the drag left it.
    if (isClosingTap || (from == Position::Center && !startedWell))
        swiped.emit(Position::Center);
    else
        swiped.emit(getNextPosition(from, travel));
}

}  // namespace scenes
