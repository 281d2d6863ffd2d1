#pragma once

#include <cstdint>

namespace display {

/// 0xRRGGBB.
using Color = std::uint32_t;
inline constexpr Color WHITE = 0xFFFFFF;

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point p, double factor) { return {p.x * factor, p.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// A place on a rectangle, as shares of its width and height.
struct Anchor {
    double x = 0;
    double y = 0;

    static const Anchor topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight;
};
inline constexpr Anchor Anchor::topLeft{0, 0}, Anchor::top{0.5, 0}, Anchor::topRight{1, 0};
inline constexpr Anchor Anchor::left{0, 0.5}, Anchor::center{0.5, 0.5}, Anchor::right{1, 0.5};
inline constexpr Anchor Anchor::bottomLeft{0, 1}, Anchor::bottom{0.5, 1}, Anchor::bottomRight{1, 1};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Point center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point at(Anchor anchor) const { return {x + width * anchor.x, y + height * anchor.y}; }
    constexpr Point center() const { return at(Anchor::center); }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    Rect united(const Rect& other) const;

    /// Has no area when the two do not overlap.
    Rect intersected(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The box around the mapped rectangle.
    Rect apply(const Rect& rect) const;

    /// The map that applies this one and then `outer`.
    Matrix then(const Matrix& outer) const;

    /// Of a map that flattens the plane, it gives points that no rectangle contains.
    Matrix inverted() const;
};

} // namespace display
