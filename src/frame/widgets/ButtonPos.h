#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/Handlers.h"

namespace quelora {

/// Shifts a button's label right and down while the button is pressed.
class ButtonPos : public Component, public PressHandler {
public:
    int offsetX = 2, offsetY = 2;
    Ref<RectTransform> textRect;

    void Down();
    void Up();

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnPointerDown(const PointerEvent&) override { Down(); }
    void OnPointerUp(const PointerEvent&) override { Up(); }

private:
    /// From the label's anchors, so that it stays true when the layout resizes the button.
    Vec2 pos{0};
};

}  // namespace quelora
