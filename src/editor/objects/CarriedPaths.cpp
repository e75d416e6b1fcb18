/*
 * On destruction, takes each path point out of the building's old placement and into its new one,
 * so that it keeps its place relative to the building.
 */
#include "editor/objects/CarriedPaths.h"

#include "finding/characters/CharacterMovebehaviour.h"

namespace quelora {

CarriedPaths::~CarriedPaths() {
    // The inverse applies first: for a building moved from (2, 0) to (5, 0), a point at (3, 1)
    // becomes (6, 1).
    const Affine change = _building.LocalToWorld() * _placeBefore.Inverse();
    for (auto* walker : _building.GetComponentsInChildren<CharacterMovebehaviour>(Include::Inactive)) {
        if (&walker->Object() == &_building) continue;
        for (Vec2& point : walker->MoveLocations) point = change * point;
        walker->BeginPathHere();
    }
}

}  // namespace quelora
