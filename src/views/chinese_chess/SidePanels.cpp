/*
 * Turns touches into a sideways offset of the content: above 0 uncovers the left panel, below 0
 * the right one. Touches from the swipe layer, from objects passed to `swipeThrough` and from the
 * global input meet in `follow`, which keeps one drag: its beginning records offset and position,
 * its moves drag, its release picks where to settle. Requests and releases slide there through
 * `moveMainView`, while drags jump through `dragTo`. Both cancel the running slide first and end
 * in `place`, which sets the content, the panels and the still layer together.
 */
#include "views/chinese_chess/SidePanels.h"

#include "views/chinese_chess/RoomLayout.h"

#include <algorithm>
#include <cmath>

namespace views::chess {
namespace {

using Constants::LIMITED_RANGE_FOR_SLIDING, Constants::ORIGIN_X, Constants::Position;
using Constants::MAXIMUN_SLIDE_LENGHT_TOLERANCE_LEFT, Constants::MAXIMUN_SLIDE_LENGHT_TOLERANCE_RIGHT;
using layout::menuWidth;

constexpr auto slideTime = 100ms;

/// A swipe from the centre starts this close to an edge of the screen.
constexpr double edgeWidth = STANDARD_SIZE;
constexpr double shortestSwipe = 1.5 * STANDARD_SIZE;
constexpr double longestTap = 5;

Position positionAt(double contentX)
{
    // A panel that is barely uncovered still counts as the centre, and the left one needs twice
    // the offset of the right.
    if (contentX < -STANDARD_SIZE)
        return Position::Right;
    return contentX > 2 * STANDARD_SIZE ? Position::Left : Position::Center;
}

/// Moving the finger to the right uncovers what lies to the left.
Position nextPosition(Position from, double travel)
{
    if (std::abs(travel) < shortestSwipe)
        return from;
    // Relies on Left, Center and Right being -1, 0 and 1. From Right, a finger moving right gives
    // 1 - 1 = 0, the centre; from Left it gives -2, which is clamped back to Left.
    return static_cast<Position>(std::clamp(static_cast<int>(from) + (travel > 0 ? -1 : 1), -1, 1));
}

bool isAtLeftEdge(double x)
{
    return x < edgeWidth;
}

bool isAtRightEdge(double x)
{
    return x > WIDTH - edgeWidth;
}

}  // namespace

SidePanels::SidePanels(Group& content) : content_(content), left_(addGroup()), right_(addGroup())
{
    left_.addRect({layout::panelWidth(), HEIGHT}, {}, layout::darkGrey, anchor::TopLeft);
    place(0);
}

void SidePanels::addSwipeLayer(Group& view)
{
    // Three screens wide, so that it still covers the whole screen when the content has slid to
    // either side.
    auto& layer = view.addRect({3 * WIDTH, HEIGHT}, screenCenter(), palette::clear);
    layer.touch.listen(lifetime(), [this](const Touch& touch) {
        follow(touch);
        return false;
    });

    // A mouse, unlike a finger, can be let go beyond the screen, where there is no layer.
    engine::runtime().input().touch.listen(lifetime(), [this](const Touch& touch) {
        if (touch.finished())
            follow(touch);
    });

    // A control keeps its finger to itself, so only the tap tells of it. The lists of the left panel leave it open.
    layer.tap.listen(lifetime(), [this](const Tap& tap) {
        // The content's offset is also the right edge of the uncovered left panel, so a smaller x
        // is a tap on that panel.
        const bool isOnLeftPanel = tap.position.x - ORIGIN_X < content_.x();
        if (drag_.from != Position::Center && !isOnLeftPanel)
            showMainView();
        return false;
    });
}

Group& SidePanels::addStillLayer(Group& view)
{
    // Starts against the current offset, so that a layer added while a panel is open is in place
    // at once.
    stillLayer_ = view.addGroup({-content_.x(), 0});
    return *stillLayer_;
}

void SidePanels::swipeThrough(DisplayObject& object)
{
    object.touch.listen(lifetime(), [this](const Touch& touch) {
        follow(touch);
        return true;
    });
}

SidePanels::Position SidePanels::getCurrentPosition() const
{
    return positionAt(content_.x());
}

void SidePanels::showLeftView()
{
    leftShown.emit();
    moveMainView(layout::panelWidth());
}

void SidePanels::showRightView()
{
    moveMainView(-menuWidth());
}

void SidePanels::showMainView()
{
    moveMainView(0);
}

bool SidePanels::closeIfOpen()
{
    const bool isOpen = getCurrentPosition() != Position::Center;
    if (isOpen)
        showMainView();
    return isOpen;
}

void SidePanels::follow(const Touch& touch)
{
    const double startX = touch.start.x - ORIGIN_X;
    const double travel = touch.travel().x;
    if (touch.began())
        drag_ = {content_.x(), getCurrentPosition()};
    else if (touch.finished())
        release(startX, travel);
    else if (drag_.from == Position::Center)
        dragFromCenter(startX, travel);
    else
        dragFromSide(startX, travel);
}

void SidePanels::dragFromCenter(double startX, double travel)
{
    // Once far, a pull from the right edge opens the menu at once. One from the left edge moves
    // nothing more until the release, which opens the panel and so emits `leftShown` once for the
    // gesture.
    const bool isFar = std::abs(travel) >= LIMITED_RANGE_FOR_SLIDING;
    const bool opensLeft = isAtLeftEdge(startX) && travel > 0;
    const bool opensRight = isAtRightEdge(startX) && travel < 0;
    if (opensRight && isFar)
        showRightView();
    else if ((opensLeft || opensRight) && !isFar)
        dragTo(drag_.contentX + travel);
}

void SidePanels::dragFromSide(double startX, double travel)
{
    // An open panel can only be pushed shut: an offset past the centre or past the full slide is
    // ignored.
    const double x = drag_.contentX + travel;
    const bool follows = drag_.from == Position::Right
                             ? startX < MAXIMUN_SLIDE_LENGHT_TOLERANCE_RIGHT && x > -menuWidth() && x <= 0
                             : startX > MAXIMUN_SLIDE_LENGHT_TOLERANCE_LEFT && x >= 0 && x < layout::panelWidth();
    if (!follows)
        return;
    if (std::abs(travel) >= LIMITED_RANGE_FOR_SLIDING)
        showMainView();
    else
        dragTo(x);
}

void SidePanels::release(double startX, double travel)
{
    // A finger that nothing holds is offered to every layer under it.
    if (std::exchange(drag_.isReleased, true))
        return;
    // From an open panel, travel below 5 is a tap and closes it. From 5 up to `shortestSwipe` the
    // panel springs back, and beyond that it moves one position.
    const bool isSwipe =
        drag_.from == Position::Center ? isAtLeftEdge(startX) || isAtRightEdge(startX) : std::abs(travel) >= longestTap;
    swipeToPosition(isSwipe ? nextPosition(drag_.from, travel) : Position::Center);
}

void SidePanels::swipeToPosition(Position position)
{
    if (position == Position::Left)
        showLeftView();
    else if (position == Position::Right)
        showRightView();
    else
        showMainView();
}

void SidePanels::moveMainView(double x)
{
    slide_.cancel();
    if (const double from = content_.x(); from != x) {
        slide_ = engine::animate(lifetime(), slideTime, Easing::OutQuad,
                                 [this, from, x](double progress) { place(std::lerp(from, x, progress)); });
    }
}

void SidePanels::dragTo(double x)
{
    slide_.cancel();
    place(x);
}

/// Whatever is to stand still moves against the content.
void SidePanels::place(double x)
{
    content_.setX(x);
    if (stillLayer_)
        stillLayer_->setX(-x);

    left_.setVisible(x > 0);
    left_.setX(-x);
    left_.setClip(Rect{{}, {std::max(x, 0.0), HEIGHT}});

    right_.setVisible(x < 0);
    right_.setX(WIDTH - menuWidth() - x);
    // The clip is in the menu's own coordinates. At x = -50 it starts 50 short of the menu's right
    // end and is 50 wide, exactly the strip that the content has left free.
    right_.setClip(Rect{{menuWidth() + x, 0}, {std::max(-x, 0.0), HEIGHT}});
}

}  // namespace views::chess
