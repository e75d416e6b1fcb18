#pragma once

#include <vector>

#include "bake/maps/MapEntry.h"
#include "bake/objects/Outline.h"

namespace quelora {

/// The ground that a fill or a scatter covers, in the entry's own coordinates.
class MapArea {
public:
    explicit MapArea(const MapEntry& entry);

    bool Contains(Vec2 point) const;
    Rect Bounds() const;

private:
    /// The polygon, or the curve that a band runs along.
    Outline _shape;
    float _bandReach, _rim;
};

/// Where a row, a trail or a fill puts its objects. `step` is the most that neighbours are apart, on each axis.
std::vector<Vec2> PatternOf(const MapEntry& entry, Vec2 step);

/// A smooth line through the points.
std::vector<Vec2> CurveThrough(const std::vector<Vec2>& points, bool isLoop);
std::vector<Vec2> EllipseAround(Vec2 center, Vec2 radius, int corners);

}  // namespace quelora
