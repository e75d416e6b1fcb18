/*
 * Moves and removes one point of a character's path through the handle that stands for it. A press
 * marks the handle as held and subscribes to the button's release. While it is held, each frame
 * writes the pointer's position into the path at the handle's index and has the line redrawn. The
 * release writes a last position, lets go, and removes the point if it ended on the character. The
 * editor player's IsHoldingWaypoint mirrors the held state, so that the selection code stays out
 * of the way meanwhile.
 */
#include "editor/paths/DragableWaypoint.h"

#include <utility>

#include "editor/LevelEditorPlayer.h"
#include "editor/window/LevelBuilderUIWindow.h"
#include "finding/characters/CharacterMovebehaviour.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(DragableWaypoint);

void DragableWaypoint::Describe(Fields& fields) {
    fields("StartPicture", _startPicture);
}

void DragableWaypoint::Initialize(CharacterMovebehaviour& character, std::size_t locationIndex) {
    WaypointHandle::Initialize(character, locationIndex);
    // Only index 0 gets past this line. The index must lie within the path, or at() throws.
    if (locationIndex > 0) return Object().SetPosition(character.MoveLocations.at(locationIndex));
    HangUnderCharacter();
    Object().GetComponentInChildren<SpriteRenderer>()->Sprite = _startPicture;
}

void DragableWaypoint::ObjectClicked() {
    if (_locationIndex == 0) return;
    Clicked = GameManager::Instance->EditorPlayer->IsHoldingWaypoint = true;
    GameManager::Instance->PlayerInputComponent->ClickDragButtonReleased.Subscribe(this,
                                                                                   &DragableWaypoint::ObjectReleased);
}

void DragableWaypoint::OnFrame() {
    WaypointHandle::OnFrame();
    if (!Clicked) return;
    // No release is raised under a dialog, or after the camera was dragged as well.
    Input::IsHeld(Key::MouseLeft) || PlayerInput::UsingController ? FollowPointer() : ObjectReleased();
}

void DragableWaypoint::FollowPointer() {
    Object().SetPosition(LevelEditorPlayer::PointerInWorld());
    if (!_character) return;
    auto& path = _character->MoveLocations;
    if (_locationIndex >= path.size()) {
        Log::Error("Trying to move a draggable waypoint that is not in the list.");
        return Log::Info("Count: {}, Index: {}", path.size(), _locationIndex);
    }
    path[_locationIndex] = Object().Position();
    _character->UpdatePosition();
    if (const auto& window = LevelBuilderUIWindow::ActiveUIWindow) window->UpdateDrawLinesForPath();
}

bool DragableWaypoint::IsOnCharacter() const {
    return _character &&
           Distance(Object().Position(), _character->Object().Position()) < CharacterMovebehaviour::NEAREST_TO_START;
}

void DragableWaypoint::ObjectReleased() {
    // While ControllerSelection is set, a release leaves the point held and it goes on following
    // the pointer.
    if (!Clicked || LevelEditorPlayer::ControllerSelection) return;
    FollowPointer();
    LetGo();
    // Measured after FollowPointer, so it is the final position that decides. DestroyObject calls
    // LetGo again, which then finds Clicked false and does nothing.
    if (IsOnCharacter()) DestroyObject();
}

void DragableWaypoint::LetGo() {
    // Only the handle that was really held may clear the shared flag. OnDisable comes here for
    // idle handles too, and without this test they would end the drag of another one.
    if (!std::exchange(Clicked, false)) return;
    GameManager::Instance->EditorPlayer->IsHoldingWaypoint = false;
    if (const auto& window = LevelBuilderUIWindow::ActiveUIWindow) window->ResetCurrentSelected();
}

void DragableWaypoint::DestroyObject() {
    if (!_character || _locationIndex == 0) return;
    LetGo();
    auto& path = _character->MoveLocations;
    // The later points move down by one: after erasing index 1, the former point 2 is at index 1.
    // Handles with higher indices therefore no longer match their points until they are built
    // again.
    if (_locationIndex < path.size()) path.erase(path.begin() + static_cast<std::ptrdiff_t>(_locationIndex));
    _character->UpdatePosition();
    if (const auto& window = LevelBuilderUIWindow::ActiveUIWindow) window->ResetCurrentSelected();
}

}  // namespace quelora
