/*
 * Holds the longer calculations for colours, upright rectangles and 2D transforms, each returning
 * a new value and changing none of its inputs.
 */
#include "platform/base/Math.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace quelora {

float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}

Rect Rect::Around(std::span<const Vec2> points) {
    if (points.empty()) return {};
    // Starts at the first point, because a default rectangle would draw (0, 0) in.
    Rect around{points.front(), points.front()};
    for (const Vec2 point : points) around = around.Union({point, point});
    return around;
}

Color Color::FromRgb(unsigned rgb) {
    // For 0xFF8000 a shift of 8 leaves 0xFF80, the mask 0x80, and 128 / 255 is about 0.5.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0)};
}

Rect Rect::Union(const Rect& other) const {
    return {glm::min(Min, other.Min), glm::max(Max, other.Max)};
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min, other.Min);
    // Spans of 0 to 2 and 5 to 8 give a lower end of 5 and an upper end of max(5, 2) = 5, so the
    // size is 0, not negative.
    return {min, glm::max(min, glm::min(Max, other.Max))};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = glm::sin(glm::radians(degrees));
    const float cosine = glm::cos(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::operator*(const Rect& rect) const {
    const Vec2 center = *this * rect.Center();
    const Vec2 reach = (glm::abs(X) * rect.Width() + glm::abs(Y) * rect.Height()) * 0.5f;
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
    const float determinant = X.x * Y.y - Y.x * X.y;
    if (determinant == 0) return {.Origin = -Origin};
    Affine inverse{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant};
    // The origin is still 0 here, so this applies the inverted axes alone.
    inverse.Origin = inverse * -Origin;
    return inverse;
}

}  // namespace quelora
