/*
 * Raises the button's own click event on selection, but only while a controller is in use; without
 * a button it does nothing.
 */
#include "frame/widgets/ButtonClickOnHover.h"

#include "frame/input/PlayerInput.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"

namespace quelora {

REGISTER_COMPONENT(ButtonClickOnHover);

void ButtonClickOnHover::OnFirstFrame() {
    _currentButton = GetComponent<Button>();
}

void ButtonClickOnHover::OnSelect() {
    if (PlayerInput::UsingController && _currentButton) _currentButton->OnClick.Raise();
}

}  // namespace quelora
