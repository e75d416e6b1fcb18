#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace quelora {

class SkeletonGraphic;

/// Lets the figures on a button move only while the button is hovered or selected.
class PointerEnteredSkeletonAnimation : public Component {
public:
    std::vector<Ref<SkeletonGraphic>> Skeletons;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    void SetFrozen(bool frozen);
};

}  // namespace quelora
