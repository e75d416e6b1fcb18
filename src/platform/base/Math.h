#pragma once

#include <glm/vec2.hpp>
#include <span>

namespace quelora {

/// A point or a size. In the world and on the screen alike, y points up.
using Vec2 = glm::vec2;

/// The value `t` of the way from `from` to `to`; `t` is held between 0 and 1.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * (t < 0 ? 0.0f : t > 1 ? 1.0f : t);
}

float Distance(Vec2 a, Vec2 b);

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    /// From 0xRRGGBB.
    static Color FromRgb(unsigned rgb);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle.
struct Rect {
    Vec2 Min{0}, Max{0};

    /// The smallest one that holds all the points.
    static Rect Around(std::span<const Vec2> points);
    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Overlaps(const Rect& r) const {
        return Min.x <= r.Max.x && r.Min.x <= Max.x && Min.y <= r.Max.y && r.Min.y <= Max.y;
    }
    Rect Union(const Rect& other) const;
    /// The common area; of no size when there is none.
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Where the axes and the origin of one space lie in another.
struct Affine {
    Vec2 X{1, 0}, Y{0, 1}, Origin{0, 0};

    /// Scales, then turns anticlockwise by `degrees`, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);
    Vec2 operator*(Vec2 point) const { return Origin + X * point.x + Y * point.y; }
    Affine operator*(const Affine& inner) const {
        return {X * inner.X.x + Y * inner.X.y, X * inner.Y.x + Y * inner.Y.y, *this * inner.Origin};
    }
    /// The upright rectangle around the transformed `rect`.
    Rect operator*(const Rect& rect) const;
    /// The way back. A flattened space has none; the result then only undoes the move.
    Affine Inverse() const;
};

}  // namespace quelora
