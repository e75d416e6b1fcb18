#pragma once

#include "platform/base/Event.h"
#include "platform/scene/SceneObject.h"

namespace quelora {

/// Hands the pointer to the interface (see Handlers.h) and keeps the one selection. Keys neither move the selection
/// nor submit by themselves: the game decides when they may, and calls `Selectable::FindNeighbour` and `Submit`.
class EventSystem {
public:
    /// Once a frame, after input is gathered and before components run. A press outside every usable control clears
    /// the selection here.
    static void ProcessInput();
    /// Raised at the end of `ProcessInput`, for controls that must see a key before the game does.
    static Event<>& KeysArrived();

    /// Null when nothing is selected, or when what was selected is switched off.
    static SceneObject* Selected();
    /// Null clears the selection.
    static void SetSelected(SceneObject* object);
    /// Whether the player put the selection where it is with the pointer, and so needs no mark to find it.
    static bool WasSelectedByPointer();
    /// Presses the selected control, as the confirm key does.
    static void Submit();

    /// Keeps the presses that are under way from turning into drags.
    static void ForbidDrag();

    /// Whether the first finger, or else the mouse, was over a piece of the interface when this frame began.
    static bool IsPointerOverUI();
    /// The same for one finger; false for one that is not on the screen.
    static bool IsPointerOverUI(int fingerId);
};

}  // namespace quelora
