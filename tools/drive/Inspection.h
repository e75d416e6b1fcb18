#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace quelora {

class SceneObject;

/// What can be seen of the running game from outside.
class Inspection {
public:
    struct PlacedObject {
        std::string Template;
        bool IsObjective;
    };

    /// Every active object, on screen or not, parents first.
    static std::vector<SceneObject*> ActiveObjects();
    /// In pixels from the top left: a piece of the interface has its rectangle, anything else the bounds of what it and
    /// its children draw, or else just its position.
    static Rect AreaOf(const SceneObject& object);
    /// What its label or text field shows; empty when it has neither.
    static std::string TextOf(const SceneObject& object);
    /// Nothing unless it is one of the map's objects.
    static std::optional<PlacedObject> AsPlaced(const SceneObject& object);
};

}  // namespace quelora
