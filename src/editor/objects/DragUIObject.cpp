/*
 * Moves DraggingObject with the pointer from press to release, keeping the distance taken at the
 * press: pressed at 120 on an object at 100 it keeps 20, so a pointer at 150 puts the object at
 * 130.
 */
#include "editor/objects/DragUIObject.h"

#include "frame/input/PlayerInput.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"

namespace quelora {

REGISTER_COMPONENT(DragUIObject);

void DragUIObject::Describe(Fields& fields) {
    fields("DraggingObject", DraggingObject);
}

void DragUIObject::OnPointerDown(const PointerEvent& event) {
    if (!DraggingObject) return;
    _draggingButton = true;
    _grabOffset = event.Position - DraggingObject->Position();
}

void DragUIObject::OnFrame() {
    if (_draggingButton && DraggingObject) DraggingObject->SetPosition(PlayerInput::GetInputPosition() - _grabOffset);
    if (auto* button = GetComponent<Button>()) button->SetEnabled(!PlayerInput::UsingController);
}

}  // namespace quelora
