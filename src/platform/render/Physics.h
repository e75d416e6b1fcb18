#pragma once

#include <vector>

#include "platform/render/Collider.h"

namespace quelora {

/// Finds the active colliders at a place in the world, in the order they were created.
class Physics {
public:
    static std::vector<Collider*> OverlapCircle(Vec2 centre, float radius);
    static std::vector<Collider*> OverlapPoint(Vec2 point) { return OverlapCircle(point, 0); }
};

}  // namespace quelora
