#pragma once

#include "bake/maps/Dice.h"
#include "bake/maps/MapEntry.h"
#include "bake/maps/PlacedObject.h"

namespace quelora {

/// Where scatter likes to grow: gentle hills of chance, a few units across.
class Fertility {
public:
    Fertility(Dice& dice, float clump);

    /// From 0 to 1.
    float At(Vec2 point) const;

private:
    Vec2 _shift;
    float _clump;
};

/// Whether a scattered object may go there, among those that are placed already.
bool HasRoom(const PlacedObject& candidate, const MapEntry& entry, PlacedObjects others);

}  // namespace quelora
