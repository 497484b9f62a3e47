/*
 * Does the arithmetic of boxes and affine maps on which placing, painting and hit testing rest.
 * Everything works on values and returns new ones, with an empty box standing for no area.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool Rect::contains(Point point) const
{
    // Right and bottom edges are outside, so of two adjoining boxes only one claims a point on
    // their common edge.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::united(const Rect& other) const
{
    // Without these two checks an empty box at the origin would stretch the union to (0, 0).
    if (other.empty())
        return *this;
    if (empty())
        return other;
    const Point from{std::min(x, other.x), std::min(y, other.y)};
    return {from, {std::max(right(), other.right()) - from.x, std::max(bottom(), other.bottom()) - from.y}};
}

Rect Rect::intersected(const Rect& other) const
{
    const Point from{std::max(x, other.x), std::max(y, other.y)};
    // Boxes apart give a negative size: 0 to 10 and 20 to 30 make a width of 10 - 20 = -10, which
    // is turned into the plain empty box.
    const Rect common{from, {std::min(right(), other.right()) - from.x, std::min(bottom(), other.bottom()) - from.y}};
    return common.empty() ? Rect{} : common;
}

Rect Rect::grown(double margin) const
{
    return {{x - margin, y - margin}, {width + 2 * margin, height + 2 * margin}};
}

Point Transform::map(Point point) const
{
    return {a * point.x + c * point.y + dx, b * point.x + d * point.y + dy};
}

Rect Transform::map(const Rect& rect) const
{
    // The centre maps exactly and the extents add up by absolute value, so a quarter turn makes
    // 100 by 40 into 40 by 100.
    return Rect::around(map(rect.center()), {std::abs(a) * rect.width + std::abs(c) * rect.height,
                                             std::abs(b) * rect.width + std::abs(d) * rect.height});
}

Transform Transform::inverted() const
{
    const double determinant = a * d - b * c;
    if (determinant == 0)
        return {.dx = std::numeric_limits<double>::infinity(), .dy = std::numeric_limits<double>::infinity()};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * dy - d * dx) / determinant,
            (b * dx - a * dy) / determinant};
}

Transform Transform::then(const Transform& outer) const
{
    const Point origin = outer.map(Point{dx, dy});
    // The inner offset goes through `outer` too: a shift by 5 followed by a doubling shifts by 10.
    return {outer.a * a + outer.c * b,
            outer.b * a + outer.d * b,
            outer.a * c + outer.c * d,
            outer.b * c + outer.d * d,
            origin.x,
            origin.y};
}

}  // namespace engine
