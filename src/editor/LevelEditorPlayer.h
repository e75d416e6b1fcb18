#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace quelora {

class SelectedObject;

enum class UndoType { Transform, Delete, Spawn, Flip };

/// The editor's hand in the scene: it owns the selection, the list of live objects and the undo history.
class LevelEditorPlayer : public Component {
public:
    /// One change to one object. Applying it does the inverse of what was recorded.
    struct ActionWithObject {
        Ref<SelectedObject> RecordedObject;
        Vec2 RecordedPos{0};
        UndoType UndoAction = UndoType::Transform;
    };
    /// What one operation did; it is undone as a whole.
    using ActionGroup = std::vector<ActionWithObject>;
    using ObjectList = std::vector<Ref<SelectedObject>>;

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

    /// Where the pointer, or the gamepad's cursor, is in the world.
    static Vec2 PointerInWorld();

    /// Makes `CurrentObjects` every placed object that is not deleted, those inside closed buildings too.
    static void CollectCurrentObjects();
    /// Drops and deselects all but `ignoreSelection`, then empties the list.
    static void ClearSelection(const SelectedObject* ignoreSelection = nullptr);

    /// Deselects everything where it stands, without the drop that would record a move.
    static void DeselectAll();

    static void SetEditMode();
    static void SetPlayMode();
    static void ToggleCanvas(bool toggle);

    /// Appends an entry that holds the object's `CurrentPos`.
    static void RecordAction(ActionGroup& group, const Ref<SelectedObject>& selectedObject, UndoType undoType);
    /// Pushes on the undo stack, or else on the redo stack. An empty group is not pushed.
    static void AddToStack(bool undoList, ActionGroup group);
    /// Deleted objects that only the redo stack could have brought back are destroyed.
    static void ClearRedoStack();
    /// The same for both stacks.
    static void ClearHistory();
    /// Makes one undo step of an operation on `objects`; what could have been redone is gone.
    static void RecordOperation(const ObjectList& objects, UndoType undoType);
};

}  // namespace quelora
