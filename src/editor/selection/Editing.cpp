// What can be done to the selection: copying, pasting, deleting, mirroring and scaling.

#include <algorithm>
#include <glm/common.hpp>

#include "editor/LevelEditorPlayer.h"
#include "editor/objects/ClickAndDrag.h"
#include "editor/objects/SelectedObject.h"
#include "editor/window/ObjectivesDisplayUI.h"
#include "finding/characters/CharacterMovebehaviour.h"
#include "finding/interaction/InteractableBuilding.h"
#include "frame/GameManager.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/controls/EventSystem.h"

namespace quelora {
namespace {

using Identity = UniqueIdentificationComponent;

/// The copy takes the layer of its original, which its first frame then leaves alone.
void ChangeSortingOrder(const Identity& oldObject, Identity& newObject) {
    newObject.ChangeDepthLayer(oldObject.DepthLayer);
}

/// Makes a copied piece of furniture a placed object of its own, in the copied building.
void Furnish(SceneObject& copy, Vec2 shift) {
    copy.Name = std::to_string(++SelectedObject::CurrentObjectCount);
    // The direct parent must be the copied building. The list of the original building is left
    // alone.
    copy.Parent()->GetComponent<InteractableBuilding>()->AddToInsideList(copy);
    if (auto* walker = copy.GetComponent<CharacterMovebehaviour>()) {
        // Path points are world positions and do not move with their parent. A building copied
        // from (2,1) to (5,1) gives a shift of (3,0), so a point at (4,2) becomes (7,2).
        for (Vec2& point : walker->MoveLocations) point += shift;
        walker->UpdatePosition();
    }
}

// Copies an object with everything in it, then walks the identities of both trees side by side.
// Index i must mean the same piece in both lists, so both are gathered with the same
// Include::Inactive and before anything is destroyed.
SelectedObject& CopyOf(const SceneObject& original, Vec2 position) {
    SceneObject& copy = *Scene::Instantiate(original, nullptr, position);
    // The copy has no parent, so the scale that the original inherits from its parents has to go
    // into the copy's own.
    copy.LocalScale = original.WorldScale();

    const auto from = original.GetComponentsInChildren<Identity>(Include::Inactive);
    const auto to = copy.GetComponentsInChildren<Identity>(Include::Inactive);
    for (std::size_t i = 0; i < to.size(); ++i) {
        // A piece that was deleted can still sit in the original's tree and is then copied along.
        // Its copy is marked and destroyed before it could be registered.
        if (from[i]->IsDeleted || from[i]->IsDestroyed()) {
            to[i]->IsDeleted = true;
            to[i]->Object().Destroy();
            continue;
        }
        to[i]->Register();
        ChangeSortingOrder(*from[i], *to[i]);
        if (auto* interactable = to[i]->GetComponent<InteractableObject>()) {
            interactable->AddedThroughCode = from[i]->GetComponent<InteractableObject>()->AddedThroughCode;
        }
        // Index 0 is the copied object itself, which PasteBehavior places. Only the pieces inside
        // it are furnished here.
        if (i > 0) Furnish(to[i]->Object(), position - original.Position());
    }
    return *copy.GetComponent<SelectedObject>();
}

}  // namespace

// Returns true, after showing the error window, if `more` objects would not fit. References that
// have become null are dropped first, so that they do not count. With a limit of 100 and 98
// placed, 2 more are accepted and 3 are refused.
bool LevelEditorPlayer::CheckMaxObjects(std::size_t more) {
    std::erase_if(CurrentObjects, [](const auto& placed) { return !placed; });
    if (CurrentObjects.size() + more <= MaxItemCount) return false;
    GameManager::CreateErrorWindow({}, "MAX_OBJECTIVES_REACHED_TEXT", "ERROR_TITLE_TEXT");
    return true;
}

void LevelEditorPlayer::Copy() {
    if (!IsEditing()) return;
    // The clipboard holds references to the originals, not duplicates. A paste therefore copies
    // them as they are at that moment, and finds null for one that has been destroyed.
    _copiedObjects.clear();
    for (const auto& selected : CurrentSelectedObjects) {
        if (selected) _copiedObjects.emplace_back(selected->Object());
    }
}

void LevelEditorPlayer::Paste() {
    PasteAt(PointerInWorld(), OnMissing::Skip);
}

void LevelEditorPlayer::DirectCopy() {
    Copy();
    Paste();
}

void LevelEditorPlayer::MultiPaste() {
    if (!EventSystem::IsPointerOverUI()) DirectCopy();
}

void LevelEditorPlayer::DuplicateButton() {
    Copy();
    PasteMiddleOfScreen();
}

void LevelEditorPlayer::PasteMiddleOfScreen() {
    // The middle is rounded down to a whole pixel: a width of 1281 gives 640, not 640.5.
    PasteAt(Camera::Main()->ScreenToWorld(glm::floor(Screen::Size() / 2.0f)), OnMissing::Stop);
}

void LevelEditorPlayer::PasteAt(Vec2 target, OnMissing onMissing) {
    if (!IsEditing()) return;
    // Otherwise the Selected call that follows could take the gesture for a tap and change the
    // selection just made.
    _mayBeTap = false;
    ClearSelection();
    const auto first = std::ranges::find_if(_copiedObjects, [](const auto& copied) { return bool(copied); });
    // Nothing left to paste: this returns before the redo stack is cleared, so such a paste costs
    // no redo steps, though the selection is gone by then.
    if (first == _copiedObjects.end()) return;
    ClearRedoStack();

    // The first surviving original lands on the target and the others keep their distance to it.
    // With originals at (1,1) and (3,1) and a target of (5,5), the copies stand at (5,5) and
    // (7,5).
    const Vec2 shift = target - (*first)->Position();
    ActionGroup group;
    for (const auto& original : _copiedObjects) {
        // An inactive original counts as missing too. Stop ends the paste at the first one but
        // keeps the copies made so far, while Skip goes on with the next.
        if (!original || !original->IsActive()) {
            if (onMissing == OnMissing::Stop) break;
            continue;
        }
        // Tested before each copy and with its contents counted, so a furnished building is pasted
        // whole or not at all. Copies made before the limit was reached stay, and go into the undo
        // group.
        if (CheckMaxObjects(WithContents(*original->GetComponent<SelectedObject>()).size())) break;
        PasteBehavior(CopyOf(*original, original->Position() + shift), group);
    }
    AddToStack(true, std::move(group));
    ObjectivesDisplayUI::UpdateIfOpen();
}

void LevelEditorPlayer::PasteBehavior(SelectedObject& newSelection, ActionGroup& group) {
    std::ranges::copy(WithContents(newSelection), std::back_inserter(CurrentObjects));
    if (auto* walker = newSelection.GetComponent<CharacterMovebehaviour>()) {
        // A character that is pasted itself starts without a route. Those inside a copied building
        // keep theirs, which Furnish has shifted.
        walker->MoveLocations.clear();
        walker->UpdatePosition();
    }
    ClickAndDrag& drag = *newSelection.ClickAndDragComponent;
    // CopyOf leaves the copy without a parent, so whichever open building stands at its place has
    // to be looked up here.
    drag.MoveInto(drag.OpenBuildingAt(newSelection.Object().Position()));

    newSelection.HideSelection();
    newSelection.ShowSelection();
    CurrentSelectedObjects.emplace_back(newSelection);
    RecordAction(group, newSelection, UndoType::Spawn);
    CheckWhenPlaced(newSelection);
}

void LevelEditorPlayer::Delete() {
    if (!IsEditing()) return;
    _mayBeTap = false;
    // This has to be a copy, since DeselectAll empties the shared list before the loop runs.
    const ObjectList deleted = CurrentSelectedObjects;
    DeselectAll();
    ClearRedoStack();

    ActionGroup group;
    for (const auto& placed : deleted) {
        if (placed) group.push_back(TakeAway(*placed));
    }
    // All objects go into one group, so that a single undo brings the whole deletion back.
    AddToStack(true, std::move(group));
    ObjectivesDisplayUI::UpdateIfOpen();
}

void LevelEditorPlayer::FlipAsset() {
    if (!IsEditing() || CurrentSelectedObjects.empty()) return;
    // Recorded before the objects are turned. The test above keeps an empty selection from
    // recording anything.
    RecordOperation(CurrentSelectedObjects, UndoType::Flip);
    ForEachSelected(&SelectedObject::Flip);
}

void LevelEditorPlayer::ScaleUp() {
    if (IsEditing()) ForEachSelected(&SelectedObject::ScaleUp);
}

void LevelEditorPlayer::ScaleDown() {
    if (IsEditing()) ForEachSelected(&SelectedObject::ScaleDown);
}

void LevelEditorPlayer::ScaleUpReleased() {
    if (IsEditing()) ForEachSelected(&SelectedObject::ScaleUpDone);
}

void LevelEditorPlayer::ScaleDownReleased() {
    if (IsEditing()) ForEachSelected(&SelectedObject::ScaleDownDone);
}

}  // namespace quelora
