#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace quelora {

class InteractableObject;

/// The objectives of the map that is being played: it stores and shows each find, and runs the end of the map.
class ObjectiveManager : public Component {
public:
    struct ObjectivesToComplete {
        /// Found in this play or in an earlier one.
        bool IsCompleted = false;
        Ref<InteractableObject> ObjectiveToFind;
    };
    using OnObjectiveCompleted = Event<InteractableObject&>;

    static constexpr int MAX_OBJECTIVE_COUNT = 20;
    static inline auto& Instance = RunState<Ref<ObjectiveManager>>();

    /// Raised by an objective that is clicked.
    OnObjectiveCompleted ObjectiveCompletedEvent;
    /// The remembered answer of `CanContinueToNextLevel`.
    bool CompletedAllObjectives = true;
    /// In the order of the placed objects.
    std::vector<ObjectivesToComplete> ObjectiveObjects;

    /// Creates the manager unless there is one.
    static void Spawn();
    /// Lists the objectives of the map in the scene, and which of them its progress file holds.
    void Initialize();

    void OnObjectiveCompletedEvent(InteractableObject& obj);
    void AllObjectivesCompletedCheck();
    bool CanContinueToNextLevel();
    /// True for a map without objectives too.
    bool HasAllObjectivesCompleted() const;
    int CompletedCount() const;

    static bool IsLastMap();
    /// The end of the map. It is started on the `GameManager`, because its answers may destroy the manager.
    static Routine SpawnScoreScreenWindow();
    /// Leaves a test play for the editor.
    static void StartEditMode();

    void OnDestroy() override;

private:
    static void FinishOnlineMap();
    static void OfferToEdit();
    static void OfferToGoOn();
};

}  // namespace quelora
