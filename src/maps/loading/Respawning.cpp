/*
 * Swaps the scene's objects for those of a loaded map, a slice per frame. `ReplaceMap` first
 * empties the registry of placed objects, then spawns the map's groups, each record becoming one
 * object through `Place`. Links to buildings are held back by `CanLinkToParent` until placing is
 * done. After some settling frames the final places are noted, for saving to compare against.
 */
#include <algorithm>
#include <cmath>

#include "editor/objects/SelectedObject.h"
#include "finding/camera/DrawingCanvas.h"
#include "finding/characters/AnimationHandler.h"
#include "finding/characters/CharacterMovebehaviour.h"
#include "finding/interaction/InteractableObject.h"
#include "frame/GameManager.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/LevelEditorSaveLoad.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/base/Log.h"
#include "platform/base/ParseNumber.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Scene.h"

namespace quelora {
namespace {

// So much work is done in one frame, which keeps the loading screen moving.
constexpr int OBJECTS_PER_FRAME = 26;
constexpr int GROUPS_PER_FRAME = 2;
/// Time for the new objects to set themselves up and move into their buildings.
constexpr int SETTLING_FRAMES = 15;

/// The share of the loading bar that clearing fills; respawning has the rest.
constexpr float CLEARING_SHARE = 0.5f;

// `whole` must not be zero; both callers divide only inside loops that an empty list never enters.
float Share(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

void MakeObjective(SceneObject& object, const SaveObjectSpecificData& record) {
    auto* objective = object.GetComponent<InteractableObject>();
    // A template may bring the component itself; only one added here is marked `AddedThroughCode`.
    if (!objective) {
        objective = object.AddComponent<InteractableObject>();
        objective->AddedThroughCode = true;
    }
    objective->IsObjectiveToFind = true;
    objective->TooltipToFindObject = record.TooltipInfo;
    objective->IsTranslationKey = record.HasTranslationKey;
}

void Place(const Template& from, const SaveObjectSpecificData& record) {
    SceneObject& object = *from.Instantiate(nullptr, Vec2(record.Location.x, record.Location.y));
    object.Name = record.ObjectName;
    // Keeps the count at the highest number used as a name: names 3, 41 and 7 leave it at 41, and
    // a name that is no number counts as 0.
    SelectedObject::CurrentObjectCount =
        std::max(SelectedObject::CurrentObjectCount, ParseNumber(object.Name).value_or(0));
    // The editor scales both ways alike, so the file holds only the width.
    object.LocalScale = {record.Scale, std::abs(record.Scale)};

    auto& identity = *object.GetComponent<UniqueIdentificationComponent>();
    identity.Register();
    // `Position` and `WorldScale` are provisional: `RememberWhereTheMapPutEverything` overwrites
    // them after the move into a building.
    identity.Opened = {.Location = record.Location,
                       .Scale = record.Scale,
                       .Position = object.Position(),
                       .WorldScale = object.WorldScale()};
    if (auto* walker = object.GetComponent<CharacterMovebehaviour>()) {
        for (const PositionSave& point : record.MovingLocations) walker->MoveLocations.emplace_back(point.x, point.y);
    }
    if (record.IsObjective) MakeObjective(object, record);
    if (auto* animation = object.GetComponent<AnimationHandler>()) {
        animation->CurrentAnimationType = record.AnimationType;
        animation->CurrentSkinIndex = record.SkinIndex;
        animation->IsLoadedIntoScene = true;
    }
    // Without a stored layer the foreground flag decides: 1 when set, 0 when not.
    const bool hasLayer = record.DepthLayer != SaveObjectSpecificData::NO_LAYER;
    identity.ChangeDepthLayer(hasLayer ? record.DepthLayer : static_cast<int>(record.IsOnForeground));
    if (record.ParentObjId >= 0) identity.LinkObjectsToTheirParents(record.ParentObjId);
}

// The groups are taken by value, so they live in the routine itself while it waits between frames.
Routine PlaceGroups(std::vector<ObjectSavingInfo> groups) {
    // The quota of objects starts used up, so the first one gets a frame of its own.
    int objectsPlaced = OBJECTS_PER_FRAME;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i > 0 && i % GROUPS_PER_FRAME == 0) co_await NextFrame();
        // Counts groups begun, not finished: with four groups the bar shows 0.5, 0.625, 0.75 and
        // 0.875.
        LoadingScreenUIWindow::SetProgress(Lerp(CLEARING_SHARE, 1.0f, Share(i, groups.size())));

        const Template from = LevelEditorSaveLoad::FindSpawnable(groups[i].ObjectId);
        if (!from) {
            Log::Warning("The catalogue has no object with the id {}", groups[i].ObjectId);
            continue;
        }
        for (const SaveObjectSpecificData& record : groups[i].ObjectData) {
            // The count runs on across groups. It starts at 26, so the wait comes before the 1st,
            // 27th and 53rd object.
            if (objectsPlaced++ % OBJECTS_PER_FRAME == 0) co_await NextFrame();
            Place(from, record);
        }
    }
}

/// Once every object stands in its building, and every walker has begun its path.
void RememberWhereTheMapPutEverything() {
    for (const auto& identity : UniqueIdentificationComponent::AllUniqueObjects) {
        if (!identity || !identity->Opened) continue;
        identity->Opened->Position = identity->PlacedPosition();
        identity->Opened->WorldScale = identity->PlacedScale();
    }
}

}  // namespace

Routine LevelEditorSaveLoad::ClearPlayAreaOverTime() {
    co_await NextFrame();
    auto& registry = UniqueIdentificationComponent::AllUniqueObjects;
    const std::size_t total = registry.size();
    // Handles that are already empty are popped too, so the loop ends. With 100 objects at the
    // start and 75 left, the bar stands at 0.125.
    for (int cleared = 1; !registry.empty(); ++cleared) {
        if (registry.back()) registry.back()->Object().Destroy();
        registry.pop_back();
        LoadingScreenUIWindow::SetProgress(Lerp(CLEARING_SHARE, 0.0f, Share(registry.size(), total)));
        if (cleared % OBJECTS_PER_FRAME == 0) co_await NextFrame();
    }
    for (LineRenderer* path : Scene::FindAll<LineRenderer>()) path->Object().Destroy();
}

Routine LevelEditorSaveLoad::SpawnItemsFromSaveOverTime(SaveInfo info, bool closeLoadingScreen) {
    co_await NextFrame();
    // `Place` only raises the count, so it must start again from zero for the new map.
    SelectedObject::CurrentObjectCount = 0;
    CanLinkToParent = false;
    co_await PlaceGroups(std::move(info.ObjectsSavingList));
    co_await TranslateHints();
    CanLinkToParent = true;

    // Only the object list was moved out of `info`, so the colour can still be read.
    const auto color = static_cast<TimePeriodeColor>(info.TimePeriodColor);
    GameManager::Instance->CanvasPanel->ChangeColorPlay(GameManager::Instance->BackgroundColor(color));
    GameManager::LevelBuilderSettings.LastColor = color;

    co_await Frames(SETTLING_FRAMES);
    // Must follow the settling frames: earlier, an object might not be in its building yet, and
    // `StorePlace` would later take that move for a change to the map.
    RememberWhereTheMapPutEverything();
    if (closeLoadingScreen) LoadingScreenUIWindow::CloseIfOpen();
}

Routine LevelEditorSaveLoad::ReplaceMap(SaveInfo info, bool closeLoadingScreen) {
    co_await ClearPlayAreaOverTime();
    co_await SpawnItemsFromSaveOverTime(std::move(info), closeLoadingScreen);
}

}  // namespace quelora
