#include <algorithm>
#include <cmath>
#include <limits>

#include "finding/characters/AnimationHandler.h"
#include "finding/characters/CharacterMovebehaviour.h"
#include "finding/interaction/InteractableObject.h"
#include "frame/GameManager.h"
#include "maps/LevelEditorSaveLoad.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/base/ParseNumber.h"

namespace quelora {
namespace {

/// How far the scene's arithmetic may carry an object, in and out of its building, by rounding alone: a few steps of a
/// float at the object's distance from the origin, far less than a pointer can move it.
constexpr float ROUNDING = 8 * std::numeric_limits<float>::epsilon();

bool IsRoundingOf(float now, float then) {
    return std::abs(now - then) <= ROUNDING * std::max(1.0f, std::abs(then));
}

bool IsRoundingOf(Vec2 now, Vec2 then) {
    return IsRoundingOf(now.x, then.x) && IsRoundingOf(now.y, then.y);
}

/// Moving and scaling may carry what stands at the edge of the world, or in a building, past it; held within the edge,
/// the map can still be saved, and opened again.
PositionSave Stored(Vec2 point) {
    return {InMapRange(point.x), InMapRange(point.y)};
}

/// What was read, for as long as the object stands where that put it, so that saving a map that nobody changed moves
/// nothing; otherwise where it stands now.
void StorePlace(const UniqueIdentificationComponent& identity, SaveObjectSpecificData& record) {
    const Vec2 position = identity.PlacedPosition(), scale = identity.PlacedScale();
    const auto& opened = identity.Opened;
    const bool isWhereOpened = opened && IsRoundingOf(position, opened->Position);
    record.Location = isWhereOpened ? opened->Location : Stored(position);
    const bool isAsLargeAsOpened = opened && IsRoundingOf(scale, opened->WorldScale);
    record.Scale = isAsLargeAsOpened ? opened->Scale : InMapRange(scale.x);
}

/// Opening takes a point this near a walker's place for that place, so it is stored as that place, and reads back the
/// same.
void BeginAtThePlace(SaveObjectSpecificData& record) {
    if (record.MovingLocations.empty()) return;
    PositionSave& first = record.MovingLocations.front();
    const Vec2 place(record.Location.x, record.Location.y);
    if (Distance(Vec2(first.x, first.y), place) < SaveObjectSpecificData::NEAREST_TO_START) first = record.Location;
}

SaveObjectSpecificData RecordOf(const UniqueIdentificationComponent& identity) {
    const SceneObject& object = identity.Object();
    const auto* walker = object.GetComponent<CharacterMovebehaviour>();
    SaveObjectSpecificData record{.ObjectName = object.Name, .DepthLayer = identity.DepthLayer};
    StorePlace(identity, record);
    if (identity.BuildingPlacedIn) {
        record.ParentObjId = ParseNumber(identity.BuildingPlacedIn->Name).value_or(SaveObjectSpecificData::NO_PARENT);
    }
    if (const auto* objective = object.GetComponent<InteractableObject>(); objective && objective->IsObjectiveToFind) {
        record.IsObjective = true;
        record.TooltipInfo = objective->TooltipToFindObject;
        record.HasTranslationKey = objective->IsTranslationKey;
    }
    if (walker) {
        for (const Vec2 point : walker->MoveLocations) record.MovingLocations.push_back(Stored(point));
        BeginAtThePlace(record);
    }
    if (const auto* animation = object.GetComponent<AnimationHandler>()) {
        record.AnimationType = animation->CurrentAnimationType;
        record.SkinIndex = animation->CurrentSkinIndex;
    }
    return record;
}

}  // namespace

SaveInfo LevelEditorSaveLoad::CollectMap(const std::string& levelName, bool hasBeenUploadedToServer) {
    return {.LevelName = levelName,
            .ObjectsSavingList = CollectObjectsToSave(),
            .TimePeriodColor = static_cast<int>(GameManager::LevelBuilderSettings.LastColor),
            .HasBeenUploadedToServer = hasBeenUploadedToServer};
}

std::vector<ObjectSavingInfo> LevelEditorSaveLoad::CollectObjectsToSave() {
    const auto& registry = UniqueIdentificationComponent::AllUniqueObjects;
    // All are renamed first, since an object may come before the building that it names.
    for (std::size_t i = 0; i < registry.size(); ++i) registry[i]->Object().Name = std::to_string(i);

    std::vector<ObjectSavingInfo> groups;
    for (const auto& identity : registry) {
        if (identity->IsDeleted || identity->IsDestroyed()) continue;
        auto group = std::ranges::find(groups, identity->IdentificationNumber, &ObjectSavingInfo::ObjectId);
        if (group == groups.end()) group = groups.insert(group, {identity->IdentificationNumber});
        group->ObjectData.push_back(RecordOf(*identity));
    }
    return groups;
}

}  // namespace quelora
