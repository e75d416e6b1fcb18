/*
 * Looks through a finished layout for likely slips and returns them as lines instead of refusing
 * the map. An object in a building is checked against that building's room, one outdoors against
 * water and structures, at each of its footsteps. Only the first oddity of an object is told. The
 * whole list is needed, as buildings are found by their index in it.
 */
#include <algorithm>
#include <optional>

#include "bake/maps/MapChecks.h"

namespace quelora {
namespace {

/// How much of a structure's height is ground that it stands on; above that, a walker passes behind it.
constexpr float FOOTPRINT_SHARE = 0.25f;
constexpr float MOST_OFF_CENTER = 3;

// A floating object that covers the place carries whatever is there, so that place does not count
// as water.
bool IsInWater(const PlacedObject& object, Vec2 place, PlacedObjects objects) {
    const PlacedObject* ground = GroundAt(objects, place);
    if (!ground || !ground->Type->IsWater || object.Type->Floats) return false;
    const auto carries = [&](const PlacedObject& other) { return other.Type->Floats && other.Covers(place); };
    return std::ranges::none_of(objects, carries);
}

// Only the strip just behind the structure's front line counts. With its position at y 2 and a
// height of 4, that is y between 2 and 3; a place at exactly y 2 is still in front.
const PlacedObject* StructureAt(Vec2 place, PlacedObjects objects) {
    const auto found = std::ranges::find_if(objects, [&](const PlacedObject& other) {
        const ObjectType& type = *other.Type;
        const float depth = place.y - other.Position.y;
        return type.ListedUnder == Category::Structures && !type.Floats && !type.LiesFlat() && depth > 0 &&
               depth < other.Bounds().Height() * FOOTPRINT_SHARE && other.Covers(place);
    });
    return found == objects.end() ? nullptr : &*found;
}

std::optional<std::string> OddityIndoors(const PlacedObject& object, const PlacedObject& building) {
    if (!object.Type->FitsIndoors) return "is not meant to stand indoors";
    const ObjectType& type = *building.Type;
    const Outline room = ColliderOf(type.Drawing, type.Look(true));
    for (const Vec2 place : object.Footsteps()) {
        // The room is in the building's own coordinates, so the footstep is brought there first,
        // which also undoes the building's scale and mirroring.
        if (DistanceOutside(room, building.Placement().Inverse() * place) > 0) return "is outside its " + type.Name;
    }
    return std::nullopt;
}

std::optional<std::string> OddityOutdoors(const PlacedObject& object, PlacedObjects objects) {
    // Scattered things had to find room when they were laid out.
    if (object.Type->Band != DepthBand::Standing || object.IsScattered) return std::nullopt;
    const char* const verb = object.Path.empty() ? "stands in" : "walks through";
    for (const Vec2 place : object.Footsteps()) {
        const std::string at = fmt::format("at {:.1f},{:.1f}", place.x, place.y);
        if (IsInWater(object, place, objects)) return fmt::format("{} water {}", verb, at);
        const PlacedObject* structure = StructureAt(place, objects);
        const bool isWallOnWall = object.Type->ListedUnder == Category::Structures;
        // Structures may overlap, as walls do where they join. An object on a higher layer than
        // the structure is on top of it, not in it.
        if (structure && !isWallOnWall && structure->DepthLayer >= object.DepthLayer) {
            return fmt::format("{} the {} {}", verb, structure->Type->Name, at);
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> FindOddities(PlacedObjects objects) {
    std::vector<std::string> lines;
    for (const PlacedObject& object : objects) {
        if (object.MayStandAnywhere) continue;
        const auto oddity =
            object.IsIndoors() ? OddityIndoors(object, objects[object.Building]) : OddityOutdoors(object, objects);
        if (oddity) lines.push_back(fmt::format("{}: {} {}", object.Where.Text(), object.Type->Name, *oddity));
    }
    // A middle at 2,2 is 2.8 away and passes; one at 3,1 is 3.2 away and is reported.
    if (const Vec2 center = BoundsOf(objects).Center(); Distance(center, Vec2(0)) > MOST_OFF_CENTER) {
        lines.push_back(fmt::format("{}:1: the middle of the map is at {:.1f},{:.1f}, not at the origin",
                                    objects.front().Where.File, center.x, center.y));
    }
    return lines;
}

}  // namespace quelora
