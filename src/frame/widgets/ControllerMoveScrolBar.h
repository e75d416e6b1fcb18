#pragma once

#include "platform/scene/Component.h"

namespace quelora {

class Selectable;
class Slider;

/// Moves a slider by one in each frame in which left or right is held while a control is selected.
class ControllerMoveScrolBar : public Component {
public:
    Ref<Slider> SliderUI;
    Ref<Selectable> ButtonSelected;

    void Describe(Fields& fields) override;
    void OnFrame() override;
};

}  // namespace quelora
