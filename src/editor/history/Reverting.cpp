// Undo and redo: each applies the newest group of its own stack, and keeps the way back on the other.

#include <algorithm>

#include "editor/LevelEditorPlayer.h"
#include "editor/objects/ClickAndDrag.h"
#include "editor/objects/SelectedObject.h"
#include "editor/window/ObjectivesDisplayUI.h"
#include "finding/interaction/InteractableBuilding.h"
#include "frame/GameManager.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/base/Log.h"

namespace quelora {
namespace {

using Entry = LevelEditorPlayer::ActionWithObject;

void MoveBack(const Entry& entry) {
    SelectedObject& placed = *entry.RecordedObject;
    // Before it leaves the place where the move took them.
    placed.ClickAndDragComponent->GiveBackPath(entry.RecordedPath);
    placed.ClickAndDragComponent->MoveInto(entry.RecordedBuilding.Get());
    const Vec2 scale = placed.Object().LocalScale;
    placed.SetCorrect(entry.RecordedPos.x, entry.RecordedPos.y, scale.x, scale.y);
}

/// Marking objectives is no part of the history, so others may have taken the place of one that was deleted.
void Undelete(UniqueIdentificationComponent& placed) {
    placed.IsDeleted = false;
    auto* objective = placed.GetComponent<InteractableObject>();
    const auto& panel = ObjectivesDisplayUI::ActiveUIWindow;
    if (!objective || !objective->IsObjectiveToFind || !panel) return;
    if (!panel->MaxObjectiveAmountReached()) return panel->UpdateObjectives();
    objective->IsObjectiveToFind = false;
    GameManager::CreateErrorWindow({}, "MAX_OBJECTIVES_REACHED_TEXT", "ERROR_TITLE_TEXT");
}

void BringBack(const Entry& entry) {
    for (const auto& part : entry.TakenAway) {
        if (!part) continue;
        Undelete(*part->GetComponent<UniqueIdentificationComponent>());
        LevelEditorPlayer::CurrentObjects.push_back(part);
        // Its building may have been opened or closed in the meantime.
        const SceneObject* building = part->Object().Parent();
        part->Object().SetActive(!building || !building->GetComponent<InteractableBuilding>()->IsShowingBuilding);
    }
    // The unique-objective rule passes over what is selected.
    LevelEditorPlayer::DeselectAll();
    GameManager::Instance->EditorPlayer->CheckWhenPlaced(*entry.RecordedObject);
}

}  // namespace

Entry LevelEditorPlayer::TakeAway(SelectedObject& placed) {
    const ObjectList parts = WithContents(placed);
    for (const auto& part : parts) {
        part->GetComponent<UniqueIdentificationComponent>()->IsDeleted = true;
        std::erase(CurrentObjects, part);
    }
    placed.Object().SetActive(false);
    return {placed, placed.Object().Position(), UndoType::Delete, placed.Object().Parent(), {}, parts};
}

std::optional<Entry> Entry::RevertActionOnObject() const {
    if (!RecordedObject || RecordedObject->IsDestroyed()) {
        Log::Warning("Attempted to revert action of type {} but the recorded object was null",
                     EnumNames(UndoAction).at(static_cast<std::size_t>(UndoAction)));
        return std::nullopt;
    }
    Entry inverse{RecordedObject, RecordedObject->Object().Position(), UndoAction, RecordedObject->Object().Parent(),
                  RecordedObject->Path()};
    switch (UndoAction) {
        case UndoType::Transform: MoveBack(*this); break;
        case UndoType::Delete:
            BringBack(*this);
            inverse.UndoAction = UndoType::Spawn;
            break;
        case UndoType::Spawn: return TakeAway(*RecordedObject);
        case UndoType::Flip: RecordedObject->Flip(); break;
    }
    return inverse;
}

void LevelEditorPlayer::UndoAction() {
    ApplyNewestGroup(true);
}

void LevelEditorPlayer::RedoAction() {
    ApplyNewestGroup(false);
}

void LevelEditorPlayer::ApplyNewestGroup(bool fromUndoList) {
    if (!IsEditing()) return;
    // A drag that is under way ends here, and so is the newest step.
    _mayBeTap = false;
    ForEachSelected(&SelectedObject::OnRelease);

    auto& stack = fromUndoList ? UndoStack : RedoStack;
    if (stack.empty()) return;
    const ActionGroup group = std::move(stack.back());
    stack.pop_back();

    ActionGroup inverses;
    for (const Entry& entry : group) {
        if (auto inverse = entry.RevertActionOnObject()) inverses.push_back(std::move(*inverse));
    }
    AddToStack(!fromUndoList, std::move(inverses));

    const auto isHidden = [](const auto& selected) { return selected && !selected->Object().IsActive(); };
    if (std::ranges::any_of(CurrentSelectedObjects, isHidden)) ClearSelection();
    ObjectivesDisplayUI::UpdateIfOpen();
}

}  // namespace quelora
