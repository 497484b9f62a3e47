#pragma once

#include "base/Handle.h"
#include "base/Signal.h"
#include "engine/Geometry.h"
#include "engine/Touch.h"

#include <functional>

class QPainter;

namespace engine {

class Group;

/// Anything on the screen. Its parent owns it: make it with `Group::add`, and keep it across events in a
/// `base::Handle`, or by reference when it is a child that stays as long as its keeper.
///
/// A touch is offered from front to back, to an object's children before the object, until a listener returns true.
/// Whoever takes "began" holds that finger and gets its other phases alone. A tap travels the same way, but never
/// past the holder. A listener that returns false observes without taking.
class DisplayObject {
public:
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    base::Chain<Touch> touch;
    base::Chain<Tap> tap;
    base::Chain<Tap> doubleTap;  ///< The second of two quick taps, after it was offered as a tap.
    base::Chain<Wheel> wheel;

    /// Ends when this object or one of its ancestors is removed.
    [[nodiscard]] const base::Lifetime& lifetime() const { return lifetime_; }

    /// Leaves the screen and falls silent at once. The memory stays until the current event has been handled, so an
    /// object may be removed from inside its own handler, and twice.
    void removeSelf();

    [[nodiscard]] Group* parent() const { return parent_; }
    void toFront();
    void toBack();

    [[nodiscard]] Point position() const { return position_; }
    [[nodiscard]] double x() const { return position_.x; }
    [[nodiscard]] double y() const { return position_.y; }
    void setPosition(Point position) { change(position_, position); }
    void setX(double x) { setPosition({x, position_.y}); }
    void setY(double y) { setPosition({position_.x, y}); }
    void moveBy(Point offset) { setPosition(position_ + offset); }

    [[nodiscard]] double xScale() const { return scale_.x; }
    [[nodiscard]] double yScale() const { return scale_.y; }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double xScale, double yScale) { change(scale_, Point{xScale, yScale}); }

    /// Degrees, clockwise.
    [[nodiscard]] double rotation() const { return rotation_; }
    void setRotation(double degrees) { change(rotation_, degrees); }

    [[nodiscard]] double alpha() const { return alpha_; }
    void setAlpha(double alpha);

    [[nodiscard]] bool isVisible() const { return visible_; }
    void setVisible(bool visible) { change(visible_, visible); }

    /// Visible, with some alpha, and so are all its ancestors up to the stage.
    [[nodiscard]] bool isShown() const;

    /// What it covers, in its own coordinates.
    [[nodiscard]] virtual Rect bounds() const = 0;
    [[nodiscard]] Rect stageBounds() const;
    [[nodiscard]] double width() const { return bounds().width; }
    [[nodiscard]] double height() const { return bounds().height; }

    [[nodiscard]] Point toStage(Point local) const;
    [[nodiscard]] Point toLocal(Point onStage) const;

    /// Listens for taps and takes them, for as long as this object lives.
    void onTap(std::function<void()> action);

    /// Listens for touches that end on this object, however far they wandered on the way, and takes them.
    void onRelease(std::function<void()> action);

    /// Takes every touch, tap and wheel turn that reaches this object, so that nothing behind it gets them. Add other
    /// touch listeners first.
    void blockTouches();

    /// Takes over a running touch, or keeps it. A former holder is told "cancelled", and no tap follows.
    void takeFocus(const Touch& touch);

    /// An object that is hidden, or whose alpha is 0, is hit only with this set. A clear fill is always hit.
    void setHitTestable(bool hitTestable) { hitTestable_ = hitTestable; }

protected:
    DisplayObject();

    /// Sets a member that affects the picture.
    template <class T>
    void change(T& member, const T& value)
    {
        if (member == value)
            return;
        invalidate();
        member = value;
    }

    /// Has this object painted again. Call it before a change that alters its bounds.
    void invalidate();

private:
    friend class Group;
    friend class Input;
    friend class Stage;

    virtual void paint(QPainter& painter) const = 0;
    [[nodiscard]] virtual bool contains(Point local) const { return bounds().contains(local); }
    [[nodiscard]] virtual Rect paintedBounds() const { return bounds(); }
    virtual void silence();

    [[nodiscard]] bool isPainted() const { return visible_ && alpha_ > 0; }
    [[nodiscard]] Transform toParent() const;
    [[nodiscard]] Transform stageTransform() const;

    base::Lifetime lifetime_;
    Group* parent_ = nullptr;
    Point position_;
    Point scale_{1, 1};
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool hitTestable_ = false;
    bool invalid_ = false;
};

/// An object with a size, placed by its anchor (at first its centre).
class Box : public DisplayObject {
public:
    [[nodiscard]] Size size() const { return size_; }
    void setSize(Size size) { change(size_, size); }

    [[nodiscard]] Anchor anchor() const { return anchor_; }
    void setAnchor(Anchor anchor) { change(anchor_, anchor); }

    [[nodiscard]] Rect bounds() const override;

protected:
    Box(Size size, Point at, Anchor anchor);

private:
    Size size_;
    Anchor anchor_;
};

}  // namespace engine
