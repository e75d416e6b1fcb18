/*
 * Turns the source of one map into the record that the game loads. The source is laid out into a
 * flat list of objects, the objectives are checked, and the objects are then grouped by type,
 * validated, encoded and written. Names and references to buildings come from positions in that
 * list, so it must keep its order until the record is complete.
 */
#include <algorithm>
#include <cmath>

#include "bake/Steps.h"
#include "bake/job/BakeJob.h"
#include "bake/maps/MapChecks.h"
#include "bake/maps/MapLayout.h"
#include "maps/records/HintTerm.h"
#include "maps/records/RecordEnvelope.h"
#include "maps/records/SaveInfo.h"

namespace quelora {
namespace {

/// Above every id of the catalogue.
constexpr int FIRST_SCENERY_NAME = 10001;

/// Progress files hold the names of objectives. An objective's type occurs once in its map, so the type's id is a name
/// that no other change to the map can move.
int NameOf(PlacedObjects objects, std::size_t index) {
    // The index counts objectives too: scenery at index 4 is named 10005, and an object added
    // before it makes that 10006.
    return objects[index].IsObjective() ? objects[index].Type->Id : FIRST_SCENERY_NAME + int(index);
}

// Keeps three decimals: 1.23456 becomes 1235 / 1000, which is 1.235.
float Rounded(float value) {
    constexpr float STEPS = 1000;
    return std::round(value * STEPS) / STEPS;
}

PositionSave ToSave(Vec2 point) {
    return {Rounded(point.x), Rounded(point.y)};
}

// Takes the list and an index because the name depends on the position. Of a path with four points
// the first three are written; an empty path writes none.
SaveObjectSpecificData RecordOf(PlacedObjects objects, std::size_t index) {
    const PlacedObject& object = objects[index];
    SaveObjectSpecificData record{.ObjectName = std::to_string(NameOf(objects, index)),
                                  .IsObjective = object.IsObjective(),
                                  .TooltipInfo = object.Hint,
                                  .HasTranslationKey = object.IsObjective(),
                                  .Location = ToSave(object.Position),
                                  .Scale = Rounded(object.Scale),
                                  .DepthLayer = object.DepthLayer};
    // The game closes the loop by itself.
    for (std::size_t i = 0; i + 1 < object.Path.size(); ++i) record.MovingLocations.push_back(ToSave(object.Path[i]));
    // Goes through NameOf as well, so that it matches the ObjectName in the building's own record.
    if (object.IsIndoors()) record.ParentObjId = NameOf(objects, object.Building);
    return record;
}

std::vector<ObjectSavingInfo> GroupByType(PlacedObjects objects) {
    std::vector<ObjectSavingInfo> groups;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        auto group = std::ranges::find(groups, objects[i].Type->Id, &ObjectSavingInfo::ObjectId);
        // Inserting may move the groups in memory, so the iterator is renewed from what insert
        // returns.
        if (group == groups.end()) group = groups.insert(group, ObjectSavingInfo{objects[i].Type->Id});
        group->ObjectData.push_back(RecordOf(objects, i));
    }
    // Objectives go first, and otherwise types keep the order in which they first occur. The first
    // record can speak for its group because it always exists and CheckObjectives refuses a second
    // object of an objective's type.
    std::ranges::stable_partition(groups,
                                  [](const ObjectSavingInfo& group) { return group.ObjectData[0].IsObjective; });
    return groups;
}

}  // namespace

void BakeMap(BakeJob& job, const std::string& name) {
    MapSource map(job.Sources, name);
    const std::vector<PlacedObject> objects = MapLayout::Of(map, map.Objects).Objects;
    CheckObjectives(objects);
    for (const PlacedObject& object : objects) {
        if (object.IsObjective()) job.NeedTerm(object.Where, HintTerm(object.Hint));
    }

    const SaveInfo record{MapSource::FileNameOf(name), GroupByType(objects), int(map.Ground)};
    if (const Result<> valid = record.Validate(); !valid) Refuse(map.Where, "{}", valid.error());
    job.Write(MapSource::ResourceOf(name) + ".txt", RecordEnvelope::Encode(record));
}

}  // namespace quelora
