/*
 * Keeps the list of objectives in step with the progress file, the bar and the end of the map.
 * `Initialize` builds the list from the placed objects and subscribes to the event; each first
 * find then marks its entry, saves it, shows it and checks whether the map is done. When nothing
 * is left, `SpawnScoreScreenWindow` is started on the `GameManager`. `Instance` is shared by all
 * of this, and may already point to a successor while an old manager is being destroyed.
 */
#include "finding/objectives/ObjectiveManager.h"

#include <algorithm>

#include "finding/bar/ObjectiveUI.h"
#include "finding/bar/PlaceUIItemAtObjectLocation.h"
#include "finding/interaction/InteractableObject.h"
#include "frame/GameManager.h"
#include "maps/ObjectivesSaveLoad.h"
#include "maps/OptionsSaveLoad.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"
#include "services/achievements/AchievementManager.h"

namespace quelora {

REGISTER_COMPONENT(ObjectiveManager);

namespace {

// An object inside a deleted building counts as gone even though its own flag is not set. Only the
// building that directly holds it is asked.
bool IsOnTheMap(const UniqueIdentificationComponent& placed) {
    const auto* building =
        placed.BuildingPlacedIn ? placed.BuildingPlacedIn->GetComponent<UniqueIdentificationComponent>() : nullptr;
    return !placed.IsDeleted && !(building && building->IsDeleted);
}

void PlaySoundOf(const SceneObject& object) {
    auto* source = object.GetComponent<AudioSource>();
    if (!source) return;
    source->SetVolume(OptionsSaveLoad::Options.EffectiveAmbientVolume());
    source->Play();
}

}  // namespace

void ObjectiveManager::Spawn() {
    // A manager that is already marked as destroyed does not count, so a new one can be made in
    // the same frame.
    if (Instance && !Instance->IsDestroyed()) return;
    Instance =
        Ref<SceneObject>(Template("SceneUtilities/ObjectiveManager").Instantiate())->GetComponent<ObjectiveManager>();
}

void ObjectiveManager::Initialize() {
    const auto found = ObjectivesSaveLoad::CollectCompletedObjectives(GameManager::Instance->CurrentLevelName);
    // Unsubscribing first lets `Initialize` run again without handling each find twice.
    ObjectiveCompletedEvent.Unsubscribe(this);
    ObjectiveCompletedEvent.Subscribe(this, &ObjectiveManager::OnObjectiveCompletedEvent);

    ObjectiveObjects.clear();
    for (const auto& placed : UniqueIdentificationComponent::AllUniqueObjects) {
        auto* objective = placed && IsOnTheMap(*placed) ? placed->GetComponent<InteractableObject>() : nullptr;
        if (!objective || !objective->IsObjectiveToFind) continue;
        // Progress is matched by object name, so a renamed object counts as not found.
        const bool wasFound = std::ranges::count(found, placed->Name()) > 0;
        // The flag is only lowered here, so a map without objectives leaves it as it was.
        if (!wasFound) CompletedAllObjectives = false;
        ObjectiveObjects.push_back({wasFound, objective});
    }
}

void ObjectiveManager::OnObjectiveCompletedEvent(InteractableObject& obj) {
    // An objective that is already completed matches nothing, so a repeated click neither counts
    // nor saves again.
    const auto entry = std::ranges::find_if(ObjectiveObjects, [&](const ObjectivesToComplete& candidate) {
        return candidate.ObjectiveToFind.Get() == &obj && !candidate.IsCompleted;
    });
    if (entry == ObjectiveObjects.end()) return;

    Log::Info("OnObjectiveCompletedEvent");
    entry->IsCompleted = true;
    ObjectivesSaveLoad::SaveCompletedObjective(obj.Name(), GameManager::Instance->CurrentLevelName);
    ++GameManager::AmountOfCompletedObjects;
    // The effect object carries the sound of the find; without an `AudioSource` it stays silent.
    PlaySoundOf(PlaceUIItemAtObjectLocation::ShowFoundEffect(obj.Object()));
    if (ObjectiveUI::IsOpen()) ObjectiveUI::ActiveUIWindow->CompleteObjective(obj.Name());
    AllObjectivesCompletedCheck();
    AchievementManager::Instance->ObjectiveFound(GameManager::Instance->CurrentLevelName, obj.Name());
}

void ObjectiveManager::AllObjectivesCompletedCheck() {
    if (!CanContinueToNextLevel()) return;
    PlaySoundOf(Object());
    // With `IsSavingRemote` set, the sound still plays but the end of the map is not started.
    if (!GameManager::Instance->IsSavingRemote) GameManager::Instance->StartRoutine(SpawnScoreScreenWindow());
}

bool ObjectiveManager::CanContinueToNextLevel() {
    // Once raised, the flag stays up here even if the list changes; `Initialize` lowers it again.
    if (HasAllObjectivesCompleted()) CompletedAllObjectives = true;
    return CompletedAllObjectives;
}

bool ObjectiveManager::HasAllObjectivesCompleted() const {
    return std::ranges::all_of(ObjectiveObjects, &ObjectivesToComplete::IsCompleted);
}

int ObjectiveManager::CompletedCount() const {
    return static_cast<int>(std::ranges::count_if(ObjectiveObjects, &ObjectivesToComplete::IsCompleted));
}

void ObjectiveManager::OnDestroy() {
    // A successor made in this frame has a bar of its own.
    if (Instance.Get() == this) ObjectiveUI::CloseIfOpen();
}

}  // namespace quelora
