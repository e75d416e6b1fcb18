#pragma once

#include "platform/scene/Component.h"

namespace quelora {

/// Selects its object one frame after each time that it is switched on.
class RequestHighlight : public Component {
public:
    void OnEnable() override { StartRoutine(SelectNextFrame()); }

private:
    Routine SelectNextFrame();
};

}  // namespace quelora
