/*
 * Reads the menu's horizontal input every frame and adds the result to the slider's value, as long
 * as the chosen control is selected.
 */
#include "frame/widgets/ControllerMoveScrolBar.h"

#include "frame/input/PlayerInput.h"
#include "platform/input/InputPlayer.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Slider.h"

namespace quelora {

REGISTER_COMPONENT(ControllerMoveScrolBar);

namespace {

constexpr float AXIS_THRESHOLD = 0.8f;

// Gives a whole step, never a fraction: an axis at 0.5 yields 0 and at 0.9 yields 1. Right wins if
// both directions are held.
float HeldDirection() {
    const InputPlayer& player = InputPlayer::Get();
    const float axis = player.Axis(PlayerInput::MENU_HORIZONTAL_INPUT);
    if (axis > AXIS_THRESHOLD || player.IsHeld(PlayerInput::MENU_RIGHT_INPUT)) return 1;
    return axis < -AXIS_THRESHOLD || player.IsHeld(PlayerInput::MENU_LEFT_INPUT) ? -1 : 0;
}

}  // namespace

void ControllerMoveScrolBar::Describe(Fields& fields) {
    fields("SliderUI", SliderUI)("ButtonSelected", ButtonSelected);
}

void ControllerMoveScrolBar::OnFrame() {
    if (!SliderUI || !ButtonSelected || !ButtonSelected->IsSelected()) return;
    SliderUI->SetValue(SliderUI->Value() + HeldDirection());
}

}  // namespace quelora
