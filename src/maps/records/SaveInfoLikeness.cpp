#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "maps/records/SaveInfo.h"
#include "platform/base/ParseNumber.h"

namespace quelora {
namespace {

/// Of the larger value, or of one unit near the origin: far below what a tap can tell, and far above what a save and a
/// reload round away.
constexpr float CLOSE_ENOUGH = 1e-3f;

float Tolerance(float a, float b = 0) {
    return CLOSE_ENOUGH * std::max({1.0f, std::abs(a), std::abs(b)});
}

bool Near(float a, float b) {
    return std::abs(a - b) <= Tolerance(a, b);
}

bool NearPoint(const PositionSave& a, const PositionSave& b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}

/// A placed object, known by its kind and place rather than by its name, and the building that it stands in.
struct Placement {
    int ObjectId = 0;
    const SaveObjectSpecificData* Data = nullptr;
    int BuildingId = 0;
    const SaveObjectSpecificData* Building = nullptr;
};

std::pair<int, float> KindAndLeft(const Placement& placement) {
    return {placement.ObjectId, placement.Data->Location.x};
}

bool StandAlike(int kind, const SaveObjectSpecificData& a, int otherKind, const SaveObjectSpecificData& b) {
    return kind == otherKind && NearPoint(a.Location, b.Location) && Near(a.Scale, b.Scale);
}

bool AreAlike(const Placement& a, const Placement& b) {
    const bool areInAlikeBuildings = a.Building && b.Building
                                         ? StandAlike(a.BuildingId, *a.Building, b.BuildingId, *b.Building)
                                         : !a.Building && !b.Building;
    const SaveObjectSpecificData &x = *a.Data, &y = *b.Data;
    return StandAlike(a.ObjectId, x, b.ObjectId, y) && areInAlikeBuildings &&
           std::tie(x.IsObjective, x.TooltipInfo, x.HasTranslationKey, x.AnimationType, x.SkinIndex, x.IsOnForeground,
                    x.DepthLayer) == std::tie(y.IsObjective, y.TooltipInfo, y.HasTranslationKey, y.AnimationType,
                                              y.SkinIndex, y.IsOnForeground, y.DepthLayer) &&
           std::ranges::equal(x.MovingLocations, y.MovingLocations, NearPoint);
}

/// Sorted by `KindAndLeft`.
std::vector<Placement> Placements(const SaveInfo& map) {
    std::vector<Placement> placements;
    // As in the respawn, an object goes into the last of the name.
    std::map<int, std::pair<int, const SaveObjectSpecificData*>> byName;
    for (const ObjectSavingInfo& group : map.ObjectsSavingList) {
        for (const SaveObjectSpecificData& object : group.ObjectData) {
            placements.push_back({group.ObjectId, &object});
            if (const auto name = ParseNumber(object.ObjectName)) {
                byName.insert_or_assign(*name, std::pair(group.ObjectId, &object));
            }
        }
    }
    for (Placement& placement : placements) {
        const auto building = byName.find(placement.Data->ParentObjId);
        if (placement.Data->ParentObjId != SaveObjectSpecificData::NO_PARENT && building != byName.end()) {
            std::tie(placement.BuildingId, placement.Building) = building->second;
        }
    }
    std::ranges::sort(placements, {}, KindAndLeft);
    return placements;
}

}  // namespace

bool SaveInfo::LooksLike(const SaveInfo& other) const {
    const std::vector<Placement> mine = Placements(*this), theirs = Placements(other);
    if (TimePeriodColor != other.TimePeriodColor || mine.size() != theirs.size()) return false;
    std::vector<bool> isTaken(theirs.size());
    // Each of mine takes an alike one of theirs among those of its kind that stand about as far to the left.
    const auto takeAlike = [&](const Placement& placement) {
        const auto [kind, left] = KindAndLeft(placement);
        const float reach = 2 * Tolerance(left);
        auto candidate = std::ranges::lower_bound(theirs, std::pair(kind, left - reach), {}, KindAndLeft);
        for (; candidate != theirs.end() && KindAndLeft(*candidate) <= std::pair(kind, left + reach); ++candidate) {
            const auto index = static_cast<std::size_t>(candidate - theirs.begin());
            if (isTaken[index] || !AreAlike(placement, *candidate)) continue;
            isTaken[index] = true;
            return true;
        }
        return false;
    };
    return std::ranges::all_of(mine, takeAlike);
}

}  // namespace quelora
