#pragma once

#include "platform/scene/SceneObject.h"

namespace quelora {

/// Paths lie in the world. For as long as this lives, however a building is moved, mirrored or scaled, the paths of
/// those who stand in it go along. A point that scaling brings beside its walker goes at once, as it would on loading.
class CarriedPaths {
public:
    explicit CarriedPaths(const SceneObject& building) : _building(building), _placeBefore(building.LocalToWorld()) {}
    CarriedPaths(const CarriedPaths&) = delete;
    ~CarriedPaths();

private:
    const SceneObject& _building;
    Affine _placeBefore;
};

}  // namespace quelora
