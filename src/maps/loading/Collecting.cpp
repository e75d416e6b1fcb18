#include <algorithm>

#include "finding/characters/AnimationHandler.h"
#include "finding/characters/CharacterMovebehaviour.h"
#include "finding/interaction/InteractableObject.h"
#include "frame/GameManager.h"
#include "maps/LevelEditorSaveLoad.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/base/ParseNumber.h"

namespace quelora {
namespace {

/// The scene's arithmetic may carry what a map placed at the edge of the world a little past it, or, in a building of
/// almost no size, overflow; held within the edge, the map can still be saved, and opened again.
PositionSave Stored(Vec2 point) {
    return {InMapRange(point.x), InMapRange(point.y)};
}

SaveObjectSpecificData RecordOf(const UniqueIdentificationComponent& identity) {
    const SceneObject& object = identity.Object();
    const auto* walker = object.GetComponent<CharacterMovebehaviour>();
    // A map may be saved in the middle of a test play.
    const Vec2 position = walker ? walker->PlacedPosition() : object.Position();
    const Vec2 scale = walker ? walker->PlacedScale() : object.WorldScale();
    SaveObjectSpecificData record{.ObjectName = object.Name,
                                  .Location = Stored(position),
                                  .Scale = InMapRange(scale.x),
                                  .DepthLayer = identity.DepthLayer};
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
