/*
 * Draws the objects that are neither hidden nor out of view, and keeps each rendered drawing for
 * later objects of the same type.
 */
#include "bake/maps/MapPainter.h"

namespace quelora {

void MapPainter::DrawObject(const PlacedObject& object) {
    const ObjectType& type = *object.Type;
    const bool isHidden = _isOpen ? type.Breaks() && !object.IsObjective() : object.IsIndoors();
    if (isHidden || !Grown(object.Bounds(), 1).Overlaps(Target().BoundsInUnits())) return;

    // Rounding up lets scales of 1.2 and -1.8 share one drawing made at twice the natural size.
    const float enlargement = std::ceil(std::abs(object.Scale));
    Bitmap& picture = _pictures[{&type, enlargement}];
    if (picture.IsEmpty()) picture = type.Drawing.Draw(type.Look(_isOpen), Target().Density * enlargement);
    Draw(picture, object.Placement());
}

std::vector<Vec2> MapPainter::ToPixels(std::vector<Vec2> points) const {
    for (Vec2& point : points) point = Target().ToPixels(point);
    return points;
}

}  // namespace quelora
