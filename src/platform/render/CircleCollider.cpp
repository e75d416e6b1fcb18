/*
 * Tests a disc against a circle in world space by comparing the distance of their centres with the
 * sum of their radii.
 */
#include "platform/render/CircleCollider.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(CircleCollider);

void CircleCollider::Describe(Fields& fields) {
    fields("Radius", Radius)("Offset", Offset);
}

bool CircleCollider::Touches(Vec2 centre, float radius) const {
    const Affine place = Object().LocalToWorld();
    // A column's length is that axis's scale, however the object is turned.
    const float scale = std::max(glm::length(place.X), glm::length(place.Y));
    return Distance(place * Offset, centre) <= Radius * scale + radius;
}

}  // namespace quelora
