/*
 * Keeps the undo and redo stacks: entries are gathered into a group, and a group is pushed as one
 * step. A deleted object may still be needed by a stack, so it is destroyed only when Forget
 * empties one that names it.
 */
#include "editor/LevelEditorPlayer.h"
#include "editor/objects/SelectedObject.h"
#include "maps/UniqueIdentificationComponent.h"

namespace quelora {
namespace {

void Forget(std::vector<LevelEditorPlayer::ActionGroup>& stack) {
    for (const auto& group : stack) {
        for (const auto& entry : group) {
            if (!entry.RecordedObject) continue;
            const auto* identity = entry.RecordedObject->GetComponent<UniqueIdentificationComponent>();
            // Objects that are still on the map merely lose their history.
            if (identity && identity->IsDeleted) identity->Object().Destroy();
        }
    }
    stack.clear();
}

}  // namespace

void LevelEditorPlayer::RecordAction(ActionGroup& group, const Ref<SelectedObject>& selectedObject, UndoType undoType) {
    if (!selectedObject) return;
    // Copies the Current values, so they must still describe the old place when this is called.
    // TakenAway stays empty.
    group.push_back({selectedObject, selectedObject->CurrentPos, undoType, selectedObject->CurrentBuilding,
                     selectedObject->CurrentPath});
}

void LevelEditorPlayer::AddToStack(bool undoList, ActionGroup group) {
    if (group.empty()) return;
    auto& stack = undoList ? UndoStack : RedoStack;
    // Tested before the push, so a stack grows to 51 groups and then stays there, losing one for
    // each new one.
    if (stack.size() > MaxListCount) stack.erase(stack.begin());
    stack.push_back(std::move(group));
}

void LevelEditorPlayer::ClearRedoStack() {
    Forget(RedoStack);
}

void LevelEditorPlayer::ClearHistory() {
    Forget(UndoStack);
    Forget(RedoStack);
}

void LevelEditorPlayer::RecordOperation(const ObjectList& objects, UndoType undoType) {
    // Happens even when `objects` turns out to give no entries and nothing is pushed.
    ClearRedoStack();
    ActionGroup group;
    for (const auto& object : objects) RecordAction(group, object, undoType);
    AddToStack(true, std::move(group));
}

}  // namespace quelora
