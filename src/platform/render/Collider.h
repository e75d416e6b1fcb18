#pragma once

#include "platform/scene/Component.h"

namespace quelora {

/// A shape in the world that `Physics` can find. It moves, turns and scales with its object.
class Collider : public Component {
public:
    void OnCreate() override;

    /// Whether it has a point in common with the circle, which is in world units.
    virtual bool Touches(Vec2 centre, float radius) const = 0;
};

}  // namespace quelora
