/*
 * Binds the members of a map to their stored keys, from the map through its groups and objects
 * down to single points. The same lists serve reading and writing, so a renamed key would leave
 * the member at its default when an older text is read.
 */
#include "maps/records/SaveInfo.h"

#include <algorithm>
#include <cmath>

#include "maps/records/RecordFields.h"

namespace quelora {

float InMapRange(float value) {
    // The test for NaN comes first because `std::clamp` would hand NaN back unchanged; an infinity
    // becomes the limit of its sign.
    return std::isnan(value) ? 0 : std::clamp(value, -MAX_MAGNITUDE, MAX_MAGNITUDE);
}

void PositionSave::ListFields(RecordFields& field) {
    field("x", x);
    field("y", y);
}

void SaveObjectSpecificData::ListFields(RecordFields& field) {
    field("ObjectName", ObjectName);
    field("IsObjective", IsObjective);
    field("TooltipInfo", TooltipInfo);
    field("HasTranslationKey", HasTranslationKey);
    field("Location", Location);
    field("MovingLocations", MovingLocations);
    field("Scale", Scale);
    field("AnimationType", AnimationType);
    field("SkinIndex", SkinIndex);
    field("IsOnForeground", IsOnForeground);
    field("DepthLayer", DepthLayer);
    field("ParentObjId", ParentObjId);
}

void ObjectSavingInfo::ListFields(RecordFields& field) {
    field("ObjectId", ObjectId);
    field("ObjectData", ObjectData);
}

void SaveInfo::ListFields(RecordFields& field) {
    field("LevelName", LevelName);
    field("ObjectsSavingList", ObjectsSavingList);
    field("TimePeriodColor", TimePeriodColor);
    field("HasBeenUploadedToServer", HasBeenUploadedToServer);
}

int SaveInfo::CountObjectives() const {
    std::ptrdiff_t count = 0;
    for (const auto& group : ObjectsSavingList) {
        // Counts placed objects, not distinct names, and gives 0 for a map without groups.
        count += std::ranges::count(group.ObjectData, true, &SaveObjectSpecificData::IsObjective);
    }
    return static_cast<int>(count);
}

}  // namespace quelora
