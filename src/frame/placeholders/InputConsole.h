#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/Handlers.h"

namespace quelora {

class Button;
class InputField;

/// On consoles a button opens the system's keyboard for a text field. Here the field takes the text itself.
class InputConsole : public Component, public SelectionHandler {
public:
    Ref<InputField> ConnectedIputField;
    Ref<Button> ConnectedButton;

    void ButtonPressed() {}

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
};

}  // namespace quelora
