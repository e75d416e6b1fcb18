#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/Handlers.h"

namespace quelora {

/// A grip by which the pointer drags a piece of the interface about.
class DragUIObject : public Component, public PressHandler {
public:
    Ref<SceneObject> DraggingObject;

    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { _draggingButton = false; }

private:
    bool _draggingButton = false;
    /// From `DraggingObject` to the pointer, in pixels.
    Vec2 _grabOffset{0};
};

}  // namespace quelora
