#pragma once

#include <map>
#include <utility>

#include "bake/maps/PlacedObject.h"
#include "bake/pictures/Painter.h"

namespace quelora {

/// Draws placed objects at rest, on a bitmap whose pivot and density say what part of the world it shows.
class MapPainter : public Painter {
public:
    /// `isOpen` shows the insides of the buildings and leaves out what breaks.
    MapPainter(Bitmap& target, bool isOpen) : Painter(target), _isOpen(isOpen) {}

    void DrawObject(const PlacedObject& object);
    std::vector<Vec2> ToPixels(std::vector<Vec2> points) const;

private:
    bool _isOpen;
    /// By type and by how many times its natural size it was drawn.
    std::map<std::pair<const ObjectType*, float>, Bitmap> _pictures;
};

}  // namespace quelora
