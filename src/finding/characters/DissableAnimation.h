#pragma once

#include "platform/scene/Component.h"

namespace quelora {

class Skeleton;

/// Lets the skeleton below its object run only while it is in view.
class DissableAnimation : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<Skeleton> _animation;
};

}  // namespace quelora
