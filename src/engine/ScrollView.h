#pragma once

#include "engine/Group.h"
#include "engine/Tween.h"

#include <optional>
#include <vector>

namespace engine {

/// Which end of the content.
enum class ScrollEnd { Start, End };

/// A window onto larger content that follows the finger along one axis, coasts when flung and springs back from its
/// ends. It takes a drag over from the controls inside it. Its position is its top-left corner.
class ScrollView : public Group {
public:
    struct Options {
        Point at;
        Size size;
        Color background = palette::clear;
        bool horizontal = false;
        std::optional<double> contentLength;  ///< By default as far as the content reaches.
        double startPadding = 0;
        double endPadding = 0;
        bool hideScrollBar = false;
        bool isLocked = false;  ///< The user cannot scroll it.
        /// How far a finger goes along the view before the content follows it and nothing under it is tapped.
        double dragSlop = tapSlop;
        /// Whether a finger that passes the slop along the view drags it even when it went further across.
        bool dragsAtAnySlant = false;
    };

    explicit ScrollView(const Options& options);

    /// Every phase of a touch that the view holds; for owners that pass sideways swipes on.
    base::Signal<Touch> touched;

    /// The content moved; carries the new content position.
    base::Signal<double> scrolled;

    /// The user's scrolling arrived at an end, or was let go beyond it. Once for each gesture.
    base::Signal<ScrollEnd> limitReached;

    /// Add what is to scroll here.
    [[nodiscard]] Group& content() const { return content_; }

    [[nodiscard]] Size size() const { return options_.size; }
    void setSize(Size size);
    void setLocked(bool locked) { options_.isLocked = locked; }
    [[nodiscard]] bool isHorizontal() const { return options_.horizontal; }
    void setContentLength(std::optional<double> length);

    /// 0 at the start, and negative once scrolled; beyond that range while overscrolled.
    [[nodiscard]] double contentPosition() const { return position_; }

    /// The content position at the far end.
    [[nodiscard]] double endPosition() const;

    /// Positions beyond the ends stop at the end.
    void scrollTo(double position, Duration time = {});
    void scrollToStart(Duration time = {}) { scrollTo(0, time); }
    void scrollToEnd(Duration time = {}) { scrollTo(endPosition(), time); }

    /// Dragged, coasting or on its way to a position.
    [[nodiscard]] bool isScrolling() const { return dragging_ || motion_.isRunning(); }

protected:
    bool intercepts(const Touch& touch) override;

    /// The content moved or the view changed its size.
    virtual void viewportChanged() {}

    /// A touch that the view holds, after the view has followed it.
    virtual void touchFollowed(const Touch&) {}

    [[nodiscard]] bool isDragging() const { return dragging_; }

private:
    struct Sample {
        Duration time;
        double place;
    };

    [[nodiscard]] double along(Point point) const { return options_.horizontal ? point.x : point.y; }
    [[nodiscard]] double viewLength() const { return along({options_.size.width, options_.size.height}); }
    [[nodiscard]] double clamped(double position) const;
    [[nodiscard]] bool startsDrag(const Touch& touch) const;
    [[nodiscard]] double velocity() const;

    void follow(const Touch& touch);
    void drag(const Touch& touch);
    void letGo();
    void coast(double velocity);
    bool turnWheel(const Wheel& wheel);
    void glideTo(double position, Duration time, std::function<void()> then = {});
    void reportLimit(double position);
    void moveTo(double position);
    void showScrollBar();

    Options options_;
    Rectangle& background_;
    Group& content_;
    Rectangle& scrollBar_;
    double position_ = 0;
    bool dragging_ = false;
    double dragOffset_ = 0;  ///< The unresisted content position less the finger's place.
    std::vector<Sample> samples_;
    Tween motion_;
};

}  // namespace engine
