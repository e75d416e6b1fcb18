#pragma once

#include "platform/ui/controls/Selectable.h"

namespace quelora {

/// A control that does something when it is clicked or submitted.
class Button : public Selectable, public ClickHandler, public SubmitHandler {
public:
    Event<> OnClick;

    /// Raises `OnClick` if the button can be used.
    void Click();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;
};

}  // namespace quelora
