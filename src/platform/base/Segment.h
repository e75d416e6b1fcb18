#pragma once

#include <glm/geometric.hpp>

#include "platform/base/Math.h"

namespace quelora {

inline float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const float lengthSquared = glm::dot(to - from, to - from);
    const float along = lengthSquared > 0 ? glm::dot(point - from, to - from) / lengthSquared : 0;
    return Distance(point, Lerp(from, to, along));
}

/// A point is inside a polygon when an odd number of its edges do.
inline bool PassesToTheRightOf(Vec2 point, Vec2 from, Vec2 to) {
    return (from.y > point.y) != (to.y > point.y) && point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y));
}

}  // namespace quelora
