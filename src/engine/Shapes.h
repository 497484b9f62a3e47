#pragma once

#include "engine/Color.h"
#include "engine/DisplayObject.h"

#include <optional>
#include <vector>

namespace engine {

/// A filled outline.
class Shape : public Box {
public:
    [[nodiscard]] Color fill() const { return fill_; }
    void setFill(Color color);
    void setGradient(Color top, Color bottom);

    /// The line is centred on the outline.
    void setStroke(Color color, double width = 1);

protected:
    Shape(Size size, Point at, Color fill, Anchor anchor);

private:
    virtual void draw(QPainter& painter) const = 0;
    void paint(QPainter& painter) const final;
    [[nodiscard]] Rect paintedBounds() const final { return bounds().grown(strokeWidth_); }

    Color fill_;
    std::optional<Color> bottomFill_;
    Color stroke_;
    double strokeWidth_ = 0;
};

class Rectangle : public Shape {
public:
    Rectangle(Size size, Point at, Color fill, Anchor anchor = anchor::Center);

    void setCornerRadius(double radius) { change(cornerRadius_, radius); }

private:
    void draw(QPainter& painter) const override;

    double cornerRadius_ = 0;
};

class Circle : public Shape {
public:
    Circle(double radius, Point center, Color fill);

private:
    void draw(QPainter& painter) const override;
    [[nodiscard]] bool contains(Point local) const override;
};

/// A closed shape through corners given in the parent's coordinates. Two corners and a stroke make a line.
class Polygon : public Shape {
public:
    Polygon(std::vector<Point> corners, Color fill);

private:
    void draw(QPainter& painter) const override;
    [[nodiscard]] bool contains(Point local) const override;

    std::vector<Point> corners_;  ///< From the top left of the bounds.
};

}  // namespace engine
