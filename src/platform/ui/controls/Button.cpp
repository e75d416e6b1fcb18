/*
 * Turns a pointer click or a submit into one `OnClick` event, raised only while the button is
 * usable.
 */
#include "platform/ui/controls/Button.h"

#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(Button);

void Button::Click() {
    if (IsUsable()) OnClick.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::OnSubmit() {
    Flash();
    Click();
}

}  // namespace quelora
