/*
 * Flips a flag on a click or a submit while the control is usable, shows it through the checkmark,
 * and raises the event only when the flag changes.
 */
#include "platform/ui/controls/Toggle.h"

#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("IsOn", _isOn)("Checkmark", Checkmark);
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    // Makes the checkmark agree with the template's value without raising the event.
    SetOnSilently(_isOn);
}

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    SetOnSilently(on);
    OnValueChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
    _isOn = on;
    if (Checkmark) Checkmark->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    OnSubmit();
}

void Toggle::OnSubmit() {
    if (IsUsable()) SetOn(!_isOn);
}

}  // namespace quelora
