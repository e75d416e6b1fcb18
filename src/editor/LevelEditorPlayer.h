#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"

namespace quelora {

class Collider;
class SelectedObject;
class UniqueIdentificationComponent;

enum class UndoType { Transform, Delete, Spawn, Flip };

constexpr auto EnumNames(UndoType) {
    return std::array{"Transform", "Delete", "Spawn", "Flip"};
}

/// The editor's hand in the scene: it owns the selection, the list of live objects and the undo history.
class LevelEditorPlayer : public Component {
public:
    using ObjectList = std::vector<Ref<SelectedObject>>;

    /// One change to one object. Applying it does the inverse of what was recorded.
    struct ActionWithObject {
        Ref<SelectedObject> RecordedObject;
        Vec2 RecordedPos{0};
        UndoType UndoAction = UndoType::Transform;
        /// For a move: the building that it stood in at `RecordedPos`.
        Ref<SceneObject> RecordedBuilding;
        /// For a move: a walker's path at `RecordedPos`. Applying the entry gives back the points of it that the move
        /// took.
        std::vector<Vec2> RecordedPath;
        /// For a deletion: the object and what went with it, but not what had been deleted from it before.
        ObjectList TakenAway;

        /// Gives the entry that leads back, or none when the object is gone.
        std::optional<ActionWithObject> RevertActionOnObject() const;
    };
    /// What one operation did; it is undone as a whole.
    using ActionGroup = std::vector<ActionWithObject>;

    static constexpr std::size_t MaxItemCount = 2000;
    /// A stack that holds more groups than this loses its oldest at the next push.
    static constexpr std::size_t MaxListCount = 50;

    /// In the order they were selected.
    static inline ObjectList& CurrentSelectedObjects = RunState<ObjectList>();
    /// Only its drop records a move, for the whole selection.
    static inline Ref<SelectedObject>& LastClickedObject = RunState<Ref<SelectedObject>>();
    /// The placed objects that count towards `MaxItemCount`.
    static inline ObjectList& CurrentObjects = RunState<ObjectList>();
    /// A gamepad has confirmed the selection, which then cannot change.
    static inline bool& ControllerSelection = RunState(false);
    /// Oldest first.
    static inline auto& UndoStack = RunState<std::vector<ActionGroup>>();
    static inline auto& RedoStack = RunState<std::vector<ActionGroup>>();

    /// A point of a path is being dragged.
    bool IsHoldingWaypoint = false;

    void OnFirstFrame() override;
    void OnFrame() override;

    /// Where the pointer, or the gamepad's cursor, is in the world.
    static Vec2 PointerInWorld();

    /// Makes `CurrentObjects` every placed object that is not deleted, those inside closed buildings too.
    static void CollectCurrentObjects();
    /// `placed` and whatever stands in it, without what is deleted.
    static ObjectList WithContents(const SelectedObject& placed);
    /// Applies the unique-objective rule to `placed` once it has been put down and no other question is open.
    void CheckWhenPlaced(const SelectedObject& placed);

    void StartCreationMode() {}
    /// Also undoes whatever playing did to the map, by whichever way the play was left.
    void SetEditMode();
    void SetPlayMode();
    static void ToggleCanvas(bool toggle);

    // Picking and dragging (selection/). A tap selects; a press on the selection picks it up, and lifting drops it.

    /// The finger or button went down.
    void OnRelease();
    /// The finger or button came up.
    void Selected();
    void MultiSelect();
    /// Removes the path point under the pointer, or else cancels the selection.
    void Deselect();
    /// Puts the selection down, as one undo step; it stays selected.
    static void DropSelection();
    /// Drops and deselects all but `ignoreSelection`, then empties the list.
    static void ClearSelection(const SelectedObject* ignoreSelection = nullptr);
    /// The same for all, without a word in the log when there is nothing to do.
    static void DeselectAll();
    /// Destroys a catalogue object that has not been put down yet, and takes it out of the history.
    static void DiscardUndroppedObjects();

    static std::vector<Collider*> CollectHitsUnderneatCursor();
    static bool CheckHittingFirstObjectIsGround();
    static bool HittingGround();

    // Changing the selection (selection/).

    /// Tells the player when `more` objects would pass the cap.
    static bool CheckMaxObjects(std::size_t more = 1);
    void Copy();
    void Paste();
    void DirectCopy();
    void DuplicateButton();
    void PasteMiddleOfScreen();
    void Delete();
    void FlipAsset();
    void ScaleUp();
    void ScaleDown();
    void ScaleUpReleased();
    void ScaleDownReleased();

    // The history (history/).

    void UndoAction();
    void RedoAction();
    /// Appends an entry that holds where the object stood when it was picked up: `CurrentPos` and the rest.
    static void RecordAction(ActionGroup& group, const Ref<SelectedObject>& selectedObject, UndoType undoType);
    /// Pushes on the undo stack, or else on the redo stack. An empty group is not pushed.
    static void AddToStack(bool undoList, ActionGroup group);
    /// Deleted objects that only the redo stack could have brought back are destroyed.
    static void ClearRedoStack();
    /// The same for both stacks.
    static void ClearHistory();
    /// Makes one undo step of an operation on `objects`; what could have been redone is gone.
    static void RecordOperation(const ObjectList& objects, UndoType undoType);

private:
    static bool IsEditing();
    static void ForEachSelected(void (SelectedObject::*step)());

    static bool IsDraggingSelection();
    static void PickUpSelection(SelectedObject& grabbed);
    void SelectUnderPointer();
    void MultiPaste();

    enum class OnMissing { Skip, Stop };
    void PasteAt(Vec2 target, OnMissing onMissing);
    void PasteBehavior(SelectedObject& newSelection, ActionGroup& group);

    /// Hides `placed` with its contents, and gives the entry that brings them back.
    static ActionWithObject TakeAway(SelectedObject& placed);
    void ApplyNewestGroup(bool fromUndoList);

    void CheckNextNewcomer();

    std::vector<Ref<SceneObject>> _copiedObjects;
    std::deque<Ref<UniqueIdentificationComponent>> _newcomers;
    bool bTappedUI = false;
    /// The press under way has done nothing yet, so lifting selects what is under it.
    bool _mayBeTap = false;
    bool _mapWasPlayed = false;
};

}  // namespace quelora
