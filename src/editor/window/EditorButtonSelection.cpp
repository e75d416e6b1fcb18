/*
 * A press is remembered by name. On the first frame the component subscribes to the Button on its
 * own object, which must have one. OnClick then writes the object's name to the slot of the first
 * flag that is set, left before right before bottom, and returns to free mode even when none is.
 */
#include "editor/window/EditorButtonSelection.h"

#include "editor/window/LevelBuilderUIWindow.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"

namespace quelora {

REGISTER_COMPONENT(EditorButtonSelection);

void EditorButtonSelection::Describe(Fields& fields) {
    fields("LeftButton", LeftButton)("RightButton", RightButton)("BottomButton", BottomButton);
}

void EditorButtonSelection::OnFirstFrame() {
    GetComponent<Button>()->OnClick.Subscribe(this, &EditorButtonSelection::OnClick);
}

void EditorButtonSelection::OnClick() {
    if (LeftButton) {
        LevelBuilderUIWindow::LAST_LEFT_SELECTION = Name();
    } else if (RightButton) {
        LevelBuilderUIWindow::LAST_RIGHT_SELECTION = Name();
    } else if (BottomButton) {
        LevelBuilderUIWindow::LAST_BOTTOM_SELECTION = Name();
    }
    LevelBuilderUIWindow::ReturnToFreeMode();
}

}  // namespace quelora
