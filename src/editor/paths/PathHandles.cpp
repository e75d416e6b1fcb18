// The line and the handles that the editor's window shows for the path of the selected character.

#include "editor/LevelEditorPlayer.h"
#include "editor/objects/SelectedObject.h"
#include "editor/paths/AddableWaypoint.h"
#include "editor/paths/DragableWaypoint.h"
#include "editor/window/LevelBuilderUIWindow.h"
#include "finding/characters/CharacterMovebehaviour.h"
#include "platform/render/LineRenderer.h"

namespace quelora {
namespace {

/// A shorter stretch of a path, in world units, has no room for a handle in its middle.
constexpr float SHORTEST_TO_SPLIT = 2;
constexpr float LINE_WIDTH_IN_HANDLES = 0.1f;

}  // namespace

void LevelBuilderUIWindow::SetUpPathLine() {
    // Clearing the play area takes the line along.
    if (!_pathRenderer || _pathRenderer->IsDestroyed()) {
        _pathRenderer = Template("PathUtilities/PathLine").Instantiate()->GetComponent<LineRenderer>();
    }
    // A line that is kept from an earlier selection must not show its old path.
    _pathRenderer->Points.clear();
}

CharacterMovebehaviour* LevelBuilderUIWindow::ShownCharacter() const {
    return _CurrentSelectedObject ? _CurrentSelectedObject->GetComponent<CharacterMovebehaviour>() : nullptr;
}

// Builds all handles anew from the path. The old ones go first, before any early return, so that
// an empty or multiple selection, or one without a path, is left with none.
void LevelBuilderUIWindow::UpdateInputVectors() {
    ClearSpawnedWaypoints();
    if (LevelEditorPlayer::CurrentSelectedObjects.size() != 1) return;
    _CurrentSelectedObject = LevelEditorPlayer::CurrentSelectedObjects.front();
    CharacterMovebehaviour* character = ShownCharacter();
    if (!character) return;

    character->UpdatePosition();
    // FollowCharacter compares with this position to notice that the character has moved, so it is
    // read after UpdatePosition.
    _pathStart = character->Object().Position();
    // With a single point there is no stretch to put a handle on, so one insert handle hangs under
    // the character. Its index 1 equals the size of the path and appends.
    if (character->MoveLocations.size() == 1) return AddInsertHandle(*character, 1).HangUnderCharacter();
    for (std::size_t i = 0; i < character->MoveLocations.size(); ++i) {
        SceneObject& handle = *_waypoint.Instantiate();
        handle.Name = "Waypoint_" + std::to_string(i);
        handle.GetComponent<DragableWaypoint>()->Initialize(*character, i);
        // The position in _waypoints must equal the index in the path, as AddNewDragableWaypoing
        // looks handles up by it.
        _waypoints.emplace_back(handle);
    }
    UpdateDrawLinesForPath();
}

void LevelBuilderUIWindow::FollowCharacter() {
    const CharacterMovebehaviour* character = ShownCharacter();
    if (character && character->Object().Position() != _pathStart) UpdateInputVectors();
    if (_pathRenderer) _pathRenderer->Width = WaypointHandle::WorldSize() * LINE_WIDTH_IN_HANDLES;
}

void LevelBuilderUIWindow::UpdateDrawLinesForPath() {
    if (!_pathRenderer) return;
    auto& line = _pathRenderer->Points;
    line.clear();
    CharacterMovebehaviour* character = ShownCharacter();
    // With fewer than two points the line stays empty. Returning before the insert handles are
    // destroyed also spares the one that hangs under a lone character.
    if (!character || character->MoveLocations.size() < 2) return;

    line = character->MoveLocations;
    // The path is a closed loop: repeating the first point gives n points n stretches, the last
    // one leading back to the start.
    line.push_back(character->MoveLocations.front());
    DestroyAll(_addableWaypoints);
    // The handle between points i - 1 and i inserts at i. For (0,0), (4,0), (4,1) the first
    // stretch gets a handle at (2,0) with index 1. The second has length 1 and is skipped. The way
    // back gets one at (2,0.5) with index 3, which appends.
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (Distance(line[i - 1], line[i]) < SHORTEST_TO_SPLIT) continue;
        AddInsertHandle(*character, i).Object().SetPosition((line[i - 1] + line[i]) / 2.0f);
    }
}

WaypointHandle& LevelBuilderUIWindow::AddInsertHandle(CharacterMovebehaviour& character, std::size_t index) {
    SceneObject& object = *_addableWaypoint.Instantiate();
    object.Name = "AddableWaypoint";
    _addableWaypoints.emplace_back(object);
    WaypointHandle& handle = *object.GetComponent<AddableWaypoint>();
    handle.Initialize(character, index);
    return handle;
}

// The new point must already be in the path. The result is null if the rebuild made no handle for
// idx, as when the selection is not exactly one object, so callers have to check it.
DragableWaypoint* LevelBuilderUIWindow::AddNewDragableWaypoing(std::size_t idx) {
    UpdateInputVectors();
    return idx < _waypoints.size() ? _waypoints[idx]->GetComponent<DragableWaypoint>() : nullptr;
}

void LevelBuilderUIWindow::ClearSpawnedWaypoints() {
    DestroyAll(_waypoints);
    DestroyAll(_addableWaypoints);
    if (_pathRenderer) _pathRenderer->Points.clear();
}

}  // namespace quelora
