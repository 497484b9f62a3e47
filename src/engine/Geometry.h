#pragma once

#include <type_traits>

namespace engine {

/// Lets `{row * 30, 7.5}` be a point or a size, where plain braces would refuse the int.
template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A place in points; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto x, Number auto y) : x(static_cast<double>(x)), y(static_cast<double>(y)) {}

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

[[nodiscard]] double distance(Point a, Point b);

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<double>(width)), height(static_cast<double>(height))
    {
    }

    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright box, given by its top-left corner.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size size) : x(corner.x), y(corner.y), width(size.width), height(size.height) {}

    static constexpr Rect around(Point center, Size size)
    {
        return {{center.x - size.width / 2, center.y - size.height / 2}, size};
    }

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point corner() const { return {x, y}; }
    [[nodiscard]] constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] bool contains(Point point) const;
    [[nodiscard]] Rect united(const Rect& other) const;
    [[nodiscard]] Rect intersected(const Rect& other) const;
    [[nodiscard]] Rect grown(double margin) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// The point of an object that stands at its position, in fractions of its width and height.
struct Anchor {
    double x = 0.5;
    double y = 0.5;

    friend constexpr bool operator==(Anchor, Anchor) = default;
};

namespace anchor {
inline constexpr Anchor TopLeft{0, 0};
inline constexpr Anchor TopCenter{0.5, 0};
inline constexpr Anchor TopRight{1, 0};
inline constexpr Anchor CenterLeft{0, 0.5};
inline constexpr Anchor Center{0.5, 0.5};
inline constexpr Anchor CenterRight{1, 0.5};
inline constexpr Anchor BottomLeft{0, 1};
inline constexpr Anchor BottomCenter{0.5, 1};
inline constexpr Anchor BottomRight{1, 1};
}  // namespace anchor

/// An affine map: x' = a x + c y + dx, y' = b x + d y + dy.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, dx = 0, dy = 0;

    [[nodiscard]] Point map(Point point) const;

    /// The upright box around the mapped corners.
    [[nodiscard]] Rect map(const Rect& rect) const;

    /// A flattened map has no inverse: every point then lands at infinity, where nothing is hit.
    [[nodiscard]] Transform inverted() const;

    /// This map followed by `outer`.
    [[nodiscard]] Transform then(const Transform& outer) const;
};

}  // namespace engine
