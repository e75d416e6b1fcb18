#pragma once

#include "platform/scene/Component.h"

namespace quelora {

/// Gives the objective bar and its buttons a size that suits fingers.
class ObjectiveScaleOnMobile : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<RectTransform> _bottomBar, _exampleObjective;
    Vec2 _newExamplePosition{0}, _newExampleSizeDelta{0};
    float _newBottomBarHeight = 0;
};

}  // namespace quelora
