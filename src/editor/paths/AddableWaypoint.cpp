/*
 * Turns a press on an insert handle into a new path point where the handle stands, then passes the
 * press on to the draggable handle built for that point, so that one gesture both adds and drags.
 */
#include "editor/paths/AddableWaypoint.h"

#include "editor/paths/DragableWaypoint.h"
#include "editor/window/LevelBuilderUIWindow.h"
#include "finding/characters/CharacterMovebehaviour.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(AddableWaypoint);

void AddableWaypoint::ObjectClicked() {
    const auto& window = LevelBuilderUIWindow::ActiveUIWindow;
    // An index equal to the size is let through, since inserting there appends to the path.
    if (!window || !_character || _locationIndex > _character->MoveLocations.size()) return;
    auto& path = _character->MoveLocations;
    path.insert(path.begin() + static_cast<std::ptrdiff_t>(_locationIndex), Object().Position());
    // The point must be in the path by now, because this call rebuilds the handles from it. The
    // rebuild also clears the insert handles, this one among them, so nothing here may follow it.
    if (DragableWaypoint* added = window->AddNewDragableWaypoing(_locationIndex)) added->ObjectClicked();
}

}  // namespace quelora
