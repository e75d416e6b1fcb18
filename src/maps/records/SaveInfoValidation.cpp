#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "maps/records/RecordEnvelope.h"
#include "maps/records/SaveInfo.h"
#include "maps/records/TimePeriodeColor.h"
#include "platform/base/ParseNumber.h"

namespace quelora {
namespace {

// Each is far beyond what the editor can make, and leaves room to count and compute with the value.
constexpr int MAX_NAME = 1'000'000'000;
constexpr int MAX_LAYER = 1'000'000;
constexpr std::size_t MAX_GROUPS = 5'000;
constexpr int MAX_NESTING = 32;
/// What stands in a building is placed relative to it, by dividing by the building's scale, and is put back in the
/// world by multiplying again. Smaller than this, a building that holds something would carry it off by overflow and
/// rounding.
constexpr float SMALLEST_THAT_HOLDS = 1 / MAX_MAGNITUDE;
/// A point this near its walker's place is taken for that place however the scene's arithmetic moved the walker.
constexpr float SURELY_AT_START = SaveObjectSpecificData::NEAREST_TO_START / 2;

/// From the name of a building to the names of what stands in it. Names need not be unique.
using Contents = std::multimap<int, int>;

/// False also for what is not a number.
bool IsSound(float value) {
    return std::abs(value) <= MAX_MAGNITUDE;
}

bool IsSoundPoint(const PositionSave& point) {
    return IsSound(point.x) && IsSound(point.y);
}

Result<> CheckObject(const SaveObjectSpecificData& object, Contents& contents) {
    const auto name = ParseNumber(object.ObjectName);
    if (!name || *name > MAX_NAME) return Failure("an object's name is not a number");
    if (!IsSound(object.Scale) || !IsSoundPoint(object.Location) ||
        !std::ranges::all_of(object.MovingLocations, IsSoundPoint) || object.DepthLayer < -MAX_LAYER ||
        object.DepthLayer > MAX_LAYER) {
        return Failure("the place, scale, path or layer of object " + object.ObjectName + " is out of range");
    }
    if (object.ParentObjId >= 0) contents.emplace(object.ParentObjId, *name);
    return {};
}

/// Whether putting the object into the scene may give its path one point more. A record does not say which objects
/// walk, so any may.
bool MayGainAPoint(const SaveObjectSpecificData& object) {
    return std::ranges::none_of(object.MovingLocations, [&](const PositionSave& point) {
        return std::hypot(point.x - object.Location.x, point.y - object.Location.y) < SURELY_AT_START;
    });
}

/// The elements of the map's lists, as the reader counts them, once the paths have what respawning gives them. Held
/// within the reader's bound, a map that opens can be saved and opened again.
std::size_t ElementsOnceRespawned(const SaveInfo& map) {
    std::size_t elements = map.ObjectsSavingList.size();
    for (const auto& group : map.ObjectsSavingList) {
        for (const auto& object : group.ObjectData) {
            elements += 1 + object.MovingLocations.size() + (MayGainAPoint(object) ? 1 : 0);
        }
    }
    return elements;
}

/// Names need not be unique, so any object of a building's name must be large enough to hold what stands in it.
Result<> CheckBuildingSizes(const SaveInfo& map, const Contents& contents) {
    for (const auto& group : map.ObjectsSavingList) {
        for (const auto& object : group.ObjectData) {
            if (std::abs(object.Scale) >= SMALLEST_THAT_HOLDS) continue;
            if (contents.contains(ParseNumber(object.ObjectName).value_or(-1))) {
                return Failure("building " + object.ObjectName + " is too small to hold what stands in it");
            }
        }
    }
    return {};
}

/// Steps inwards from every building at once. In a ring that never ends.
bool NestingEnds(const Contents& contents) {
    std::set<int> reached;
    for (const auto& [building, inside] : contents) reached.insert(building);
    for (int depth = 0; depth <= MAX_NESTING && !reached.empty(); ++depth) {
        std::set<int> next;
        for (const auto& [building, inside] : contents) {
            if (reached.contains(building)) next.insert(inside);
        }
        reached = std::move(next);
    }
    return reached.empty();
}

}  // namespace

Result<> SaveInfo::Validate() const {
    if (TimePeriodColor < 0 || TimePeriodColor > static_cast<int>(TimePeriodeColor::Color5)) {
        return Failure("the background colour is not in the list");
    }

    std::size_t objects = 0;
    for (const auto& group : ObjectsSavingList) objects += group.ObjectData.size();
    if (objects > MAX_OBJECTS || ObjectsSavingList.size() > MAX_GROUPS ||
        ElementsOnceRespawned(*this) > RecordEnvelope::MAX_ELEMENTS) {
        return Failure("the map is too large");
    }

    Contents contents;
    for (const auto& group : ObjectsSavingList) {
        for (const auto& object : group.ObjectData) {
            if (auto checked = CheckObject(object, contents); !checked) return checked;
        }
    }
    if (!NestingEnds(contents)) return Failure("buildings stand inside each other without end");
    return CheckBuildingSizes(*this, contents);
}

}  // namespace quelora
