#pragma once

#include "engine/Color.h"
#include "engine/DisplayObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Image;
class Picture;
class Rectangle;

/// Owns display objects and draws them around its origin, the last added in front. Controls and views derive from it
/// and build their children in their constructor.
class Group : public DisplayObject {
public:
    explicit Group(Point at = {});
    ~Group() override;

    template <class T, class... Args>
    T& add(Args&&... args)
    {
        return static_cast<T&>(adopt(std::unique_ptr<DisplayObject>(new T(std::forward<Args>(args)...))));
    }

    /// For a type with an `Options` record: `add<Text>({.text = "Hello", .at = {160, 40}})`.
    template <class T>
    T& add(typename T::Options options)
    {
        return static_cast<T&>(adopt(std::unique_ptr<DisplayObject>(new T(std::move(options)))));
    }

    Group& addGroup(Point at = {});
    Image& addImage(std::string path, Size size, Point at = {}, Anchor anchor = anchor::Center);
    Rectangle& addRect(Size size, Point at, Color fill, Anchor anchor = anchor::Center);

    /// Moves an object here from its parent, in front, with its coordinates unchanged.
    void insert(DisplayObject& child);

    /// Removes every child.
    void clear();

    /// From back to front. Do not add or remove while walking it.
    [[nodiscard]] const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }

    /// Shows and hits only what lies inside `area`, in the group's coordinates.
    void setClip(std::optional<Rect> area) { change(clip_, area); }
    [[nodiscard]] const std::optional<Rect>& clip() const { return clip_; }

    /// Clips to `area` and shows the children only as far as the picture, laid over it, is white and opaque.
    void setMask(std::string path, Rect area);

    /// Clips to `area` with rounded corners; a radius of half the side makes a circle.
    void setRoundedClip(Rect area, double radius);

    /// The box around the visible children, cut by the clip.
    [[nodiscard]] Rect bounds() const override;

protected:
    /// Asked before the children when a touch begins on the group, and at each move while a descendant holds it.
    /// Returning true takes the touch over; this is how a scroll view starts to drag from under a button.
    virtual bool intercepts(const Touch& touch);

private:
    friend class DisplayObject;
    friend class Input;

    DisplayObject& adopt(std::unique_ptr<DisplayObject> child);
    std::unique_ptr<DisplayObject> release(DisplayObject& child);
    [[nodiscard]] Rect unite(Rect (DisplayObject::*boundsOf)() const) const;

    void paint(QPainter& painter) const override;
    void paintChildren(QPainter& painter) const;
    void paintMasked(QPainter& painter) const;
    [[nodiscard]] Rect paintedBounds() const override;
    void silence() override;

    std::vector<std::unique_ptr<DisplayObject>> children_;
    std::optional<Rect> clip_;
    double clipRadius_ = 0;
    std::unique_ptr<Picture> mask_;
};

}  // namespace engine
