/*
 * Tests a circle against an area bounded by closed paths. Reading the data pairs each path with a
 * box at the same index, and the touch test uses these boxes to pass over paths out of reach
 * before it measures edges in world space.
 */
#include "platform/render/PolygonCollider.h"

#include <glm/geometric.hpp>

#include "platform/base/Segment.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(PolygonCollider);

PolygonCollider::Outline PolygonCollider::Outline::FromData(const DataNode& node) {
    Outline outline{ReadAs<std::vector<std::vector<Vec2>>>(node)};
    for (const auto& path : outline.Paths) outline.Bounds.push_back(Rect::Around(path));
    return outline;
}

void PolygonCollider::Describe(Fields& fields) {
    fields("Paths", _outline);
}

Rect PolygonCollider::WorldBounds() const {
    const Affine place = Object().LocalToWorld();
    if (!_outline || _outline->Bounds.empty()) return place * Rect();
    Rect bounds = _outline->Bounds.front();
    for (const Rect& ofPath : _outline->Bounds) bounds = bounds.Union(ofPath);
    return place * bounds;
}

bool PolygonCollider::Touches(Vec2 centre, float radius) const {
    if (!_outline) return false;
    const Affine place = Object().LocalToWorld();
    const Rect reach{centre - radius, centre + radius};

    bool isInside = false;
    for (std::size_t i = 0; i < _outline->Paths.size(); ++i) {
        const auto& path = _outline->Paths[i];
        // A path whose box misses the circle's cannot hold the centre either, so skipping it
        // leaves the parity below unchanged.
        if (path.empty() || !reach.Overlaps(place * _outline->Bounds[i])) continue;
        Vec2 from = place * path.back();
        for (const Vec2 corner : path) {
            const Vec2 to = place * corner;
            if (DistanceToSegment(centre, from, to) <= radius) return true;
            // Parity runs over all paths together: a centre in a hole may pass one edge of the
            // outline and one of the hole, which cancel out.
            isInside ^= PassesToTheRightOf(centre, from, to);
            from = to;
        }
    }
    return isInside;
}

}  // namespace quelora
