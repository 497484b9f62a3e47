#pragma once

#include "rules/caro/Game.h"
#include "views/Kit.h"

#include <functional>
#include <map>
#include <optional>

namespace views::caro {

/// The fingers on a Caro board: one drags its paper, two zoom the board about their middle, a swipe to the right or
/// downwards glides on, and the board is pulled back within its limits after each. The pan is kept for the next board;
/// the zoom is not. A finger that lifts where it went down may be a tap, which the board turns into a stone.
class BoardGestures {
public:
    enum class Outcome { None, Tapped, Cancelled };

    /// `board` is zoomed and `paper` panned inside it; the delayed pull-back ends with `lifetime`. `mayTap` tells
    /// whether a finger that goes down now may place a stone.
    BoardGestures(Group& board, Group& paper, const base::Lifetime& lifetime, std::function<bool()> mayTap);

    /// The pan that the last board had, or the centre.
    [[nodiscard]] static Point keptPan();

    Outcome follow(const Touch& touch);

    /// A frame drags the paper after a single finger that moved.
    void drag();

    /// Where a tap that may yet place a stone is, once its finger has gone down.
    [[nodiscard]] std::optional<Point> pendingTap() const;
    void dropTap() { gesture_.tapPending = false; }

    /// Where the finger was at its last step in this frame.
    [[nodiscard]] const std::optional<Point>& touchPoint() const { return touchPoint_; }
    void forgetTouchPoint() { touchPoint_.reset(); }

    [[nodiscard]] Point pan() const { return move_; }
    void pullBack(Duration time);

    /// In the coordinates of the paper, under the present pan and zoom.
    [[nodiscard]] Point onPaper(Point onStage) const;
    [[nodiscard]] rules::caro::Cell cellAt(Point onStage) const;

private:
    struct Gesture {
        bool tapPending = false;
        std::optional<Point> panReference;
        std::optional<Touch> began;
        engine::TouchPhase lastPhase = engine::TouchPhase::Ended;
        std::map<int, Touch> touches;
        bool tracking = false;
        std::optional<double> pinchStartDistance;
        double baseScale = 1;
        Point pinchCentre;
    };

    void begin(const Touch& touch);
    void moveOn(const Touch& touch);
    bool end(const Touch& touch);
    void endTouch(const Touch& touch);
    void fling(const Touch& touch);
    void zoomTo(double scale);
    void panBy(Point offset, Duration time = {}, Easing easing = Easing::Linear);

    [[nodiscard]] double scale() const { return board_.xScale(); }
    /// Unscaled, from the board's origin.
    [[nodiscard]] Point fromOrigin(Point onStage) const;

    Group& board_;
    Group& paper_;
    const base::Lifetime& lifetime_;
    std::function<bool()> mayTap_;
    Point move_;
    std::optional<Point> touchPoint_;
    Gesture gesture_;
};

}  // namespace views::caro
