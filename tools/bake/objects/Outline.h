#pragma once

#include <vector>

#include "bake/objects/ObjectDrawing.h"

namespace quelora {

/// Closed polygons in world units, none inside another.
using Outline = std::vector<std::vector<Vec2>>;

/// Follows the outer edge of each patch of the picture, with few corners. Holes are filled and specks left out.
Outline TraceOutline(const Bitmap& picture);

/// The collider of a piece: the outline of all but its shadow. Refuses a piece that has none.
Outline ColliderOf(const ObjectDrawing& drawing, const ObjectDrawing::Piece& piece);

/// The upright rectangle around an outline that is not empty.
Rect BoundsOf(const Outline& outline);

Rect Grown(const Rect& rect, float margin);

/// To the nearest edge; negative inside the outline.
float DistanceOutside(const Outline& outline, Vec2 point);
float DistanceToLine(Vec2 point, const std::vector<Vec2>& line);

}  // namespace quelora
