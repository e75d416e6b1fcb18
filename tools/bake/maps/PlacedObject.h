#pragma once

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "bake/objects/ObjectSource.h"
#include "bake/objects/Outline.h"

namespace quelora {

/// An object of the catalogue, with the shapes that laying out a map asks about.
struct ObjectType : ObjectSource {
    ObjectType(AssetSources& sources, const std::string& period, const std::string& name);

    /// The inside of a building if `isOpen`; else the first piece.
    const ObjectDrawing::Piece& Look(bool isOpen) const { return Drawing.Pieces()[isOpen && IsBuilding() ? 1 : 0]; }

    Outline Collider;
    Rect Bounds;
};

/// One object of a map, in world coordinates.
struct PlacedObject {
    static constexpr int LAYERS = 3, OUTDOORS = -1;
    static constexpr std::size_t MOST_IN_A_MAP = 2000;

    const ObjectType* Type = nullptr;
    SourceLine Where;
    Vec2 Position{0};
    /// Negative when mirrored.
    float Scale = 1;
    /// Counted over all bands, as map files do.
    int DepthLayer = 0;
    /// The index of the building that it stands in.
    int Building = OUTDOORS;
    bool MayStandAnywhere = false, IsScattered = false;
    std::string Hint;
    /// Begins at `Position` and ends there; empty if it stands still.
    std::vector<Vec2> Path;

    bool IsObjective() const { return !Hint.empty(); }
    bool IsIndoors() const { return Building != OUTDOORS; }
    Affine Placement() const { return {{Scale, 0}, {0, std::abs(Scale)}, Position}; }
    Rect Bounds() const { return Placement() * Type->Bounds; }
    bool Covers(Vec2 point) const { return IsWithin(0, point); }
    /// Whether the collider comes that close to the point.
    bool IsWithin(float distance, Vec2 point) const;
    /// Places close together along its path; only its own if it has none.
    std::vector<Vec2> Footsteps() const;
};

using PlacedObjects = std::span<const PlacedObject>;

/// From the back to the front, as the game draws them: what stands in a building follows right after it.
std::vector<const PlacedObject*> BackToFront(PlacedObjects objects);

/// The uppermost piece of ground at the point, if there is one. Scattered pieces are too slight to count, unless water.
const PlacedObject* GroundAt(PlacedObjects objects, Vec2 point);

/// Around all of them; of no size if there are none.
Rect BoundsOf(PlacedObjects objects);

}  // namespace quelora
