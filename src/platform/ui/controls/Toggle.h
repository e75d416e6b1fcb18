#pragma once

#include "platform/ui/controls/Selectable.h"

namespace quelora {

/// A switch. Its template field `IsOn` gives the first value.
class Toggle : public Selectable, public ClickHandler, public SubmitHandler {
public:
    /// Shown while on.
    Ref<SceneObject> Checkmark;
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    /// Raises `OnValueChanged` when the value is new.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

private:
    bool _isOn = false;
};

}  // namespace quelora
