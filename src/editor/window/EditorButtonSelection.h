#pragma once

#include "platform/scene/Component.h"

namespace quelora {

/// On a button of one of the editor's panels: a gamepad that comes back to the panel lands where it last pressed.
class EditorButtonSelection : public Component {
public:
    bool LeftButton = false, RightButton = false, BottomButton = false;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnClick();
};

}  // namespace quelora
