/*
 * Connects the player's input to the editor's handlers and does the upkeep that each frame needs.
 * CheckWhenPlaced queues new objects in _newcomers, and OnFrame works the queue off through
 * CheckNextNewcomer when no dialog is in the way. SetPlayMode and SetEditMode share _mapWasPlayed,
 * through which a return to editing knows whether there is a play to undo. The object lists are
 * built from the identities on the map, without those marked as deleted.
 */
#include "editor/LevelEditorPlayer.h"

#include <algorithm>
#include <utility>

#include "editor/objects/ClickAndDrag.h"
#include "editor/objects/SelectedObject.h"
#include "editor/window/LevelBuilderUIWindow.h"
#include "finding/camera/DrawingCanvas.h"
#include "finding/cursor/PlayerManager.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(LevelEditorPlayer);

void LevelEditorPlayer::OnFirstFrame() {
    // Without a game manager or its input nothing is subscribed, and the handlers are then never
    // called from here.
    if (!GameManager::Instance || !GameManager::Instance->HasPlayerInput) return;
    PlayerInput& input = *GameManager::Instance->PlayerInputComponent;
    // The names run crosswise: the press calls OnRelease and the lift calls Selected.
    input.ClickDragButtonPressed.Subscribe(this, &LevelEditorPlayer::OnRelease);
    input.ClickDragButtonReleased.Subscribe(this, &LevelEditorPlayer::Selected);
    input.ClickMultiSelect.Subscribe(this, &LevelEditorPlayer::MultiSelect);
    input.ClickDeSelect.Subscribe(this, &LevelEditorPlayer::Deselect);
    input.ClickScaleUp.Subscribe(this, &LevelEditorPlayer::ScaleUp);
    input.ClickScaleDown.Subscribe(this, &LevelEditorPlayer::ScaleDown);
    input.ClickScaleUpRelease.Subscribe(this, &LevelEditorPlayer::ScaleUpReleased);
    input.ClickScaleDownRelease.Subscribe(this, &LevelEditorPlayer::ScaleDownReleased);
    input.ClickUndo.Subscribe(this, &LevelEditorPlayer::UndoAction);
    input.ClickRedo.Subscribe(this, &LevelEditorPlayer::RedoAction);
    input.ClickDelete.Subscribe(this, &LevelEditorPlayer::Delete);
    input.ClickCopy.Subscribe(this, &LevelEditorPlayer::Copy);
    input.ClickPaste.Subscribe(this, &LevelEditorPlayer::Paste);
    input.ClickCopyPaste.Subscribe(this, &LevelEditorPlayer::DirectCopy);
    input.ClickMultiPaste.Subscribe(this, &LevelEditorPlayer::MultiPaste);
    input.ClickFlip.Subscribe(this, &LevelEditorPlayer::FlipAsset);
}

void LevelEditorPlayer::OnFrame() {
    // Comes first, so that the drop below finds no entry whose object is gone. The others keep the
    // order in which they were selected.
    std::erase_if(CurrentSelectedObjects, [](const auto& selected) { return !selected || selected->IsDestroyed(); });
    // A gamepad holds no mouse button, so without the second test its drag would be dropped in the
    // first frame.
    const bool isPointerUp = !Input::IsHeld(Key::MouseLeft) && !PlayerInput::UsingController;
    // A second finger means a gesture, so lifting must no longer select.
    if (isPointerUp || Input::TouchCount() > 1) _mayBeTap = false;
    // No release is raised under a dialog, or after the camera was dragged as well.
    if (isPointerUp && IsDraggingSelection()) DropSelection();
    CheckNextNewcomer();
}

bool LevelEditorPlayer::IsEditing() {
    return GameManager::CurrentMode == CurrentState::CreateMode && !GameManager::IsMapPlayed();
}

Vec2 LevelEditorPlayer::PointerInWorld() {
    return Camera::Main()->ScreenToWorld(PlayerManager::PointerPosition());
}

void LevelEditorPlayer::CollectCurrentObjects() {
    CurrentObjects.clear();
    for (const auto& identity : UniqueIdentificationComponent::AllUniqueObjects) {
        auto* placed = identity->GetComponent<SelectedObject>();
        // An object that was deleted but can still be brought back does not count towards the cap.
        if (placed && !identity->IsDeleted) CurrentObjects.emplace_back(placed);
    }
}

LevelEditorPlayer::ObjectList LevelEditorPlayer::WithContents(const SelectedObject& placed) {
    ObjectList found;
    // Inactive children are included, or the contents of a closed building would be missed.
    for (auto* identity : placed.Object().GetComponentsInChildren<UniqueIdentificationComponent>(Include::Inactive)) {
        if (!identity->IsDeleted && !identity->IsDestroyed())
            found.emplace_back(identity->GetComponent<SelectedObject>());
    }
    return found;
}

void LevelEditorPlayer::CheckWhenPlaced(const SelectedObject& placed) {
    // The contents are queued one by one, since each of them can fall under the objective rule.
    for (const auto& part : WithContents(placed))
        _newcomers.emplace_back(part->GetComponent<UniqueIdentificationComponent>());
}

// One at a time, since a second question would replace the first.
void LevelEditorPlayer::CheckNextNewcomer() {
    // The conditions are tested anew for each newcomer: if a check opens a dialog, the loop stops
    // and the rest wait for a later frame.
    while (!_newcomers.empty() && IsEditing() && !GameManager::IsDialogOpen()) {
        // A copy, because the entry is removed from the queue before its last use.
        const auto newcomer = _newcomers.front();
        const bool isOnMap = newcomer && !newcomer->IsDeleted && !newcomer->IsDestroyed();
        // Leaves the newcomer at the front, so those behind it wait until it has been put down.
        // The next frame tries again.
        if (isOnMap && newcomer->GetComponent<ClickAndDrag>()->WasNeverDropped()) return;
        _newcomers.pop_front();
        if (isOnMap) newcomer->CheckIfObjectivesShouldBeCleared();
    }
}

void LevelEditorPlayer::SetEditMode() {
    // Taking the flag down here makes the reset happen once for each play; a second call without a
    // play between them leaves the objects alone.
    if (std::exchange(_mapWasPlayed, false)) GameManager::ResetPlacedObjects();
    if (const auto& plane = GameManager::Instance->CanvasPanel) plane->SetEditField();
}

void LevelEditorPlayer::SetPlayMode() {
    _mapWasPlayed = true;
    if (const auto& plane = GameManager::Instance->CanvasPanel) plane->SetPlayField();
}

void LevelEditorPlayer::ToggleCanvas(bool toggle) {
    if (const auto& plane = GameManager::Instance->CanvasPanel) plane->ToggleGrid(toggle);
}

}  // namespace quelora
