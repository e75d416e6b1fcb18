#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/Handlers.h"

namespace quelora {

class Button;

/// In gamepad mode, clicks its button as soon as it is selected, as tabs do.
class ButtonClickOnHover : public Component, public SelectionHandler {
public:
    void OnFirstFrame() override;
    void OnSelect() override;

private:
    Ref<Button> _currentButton;
};

}  // namespace quelora
