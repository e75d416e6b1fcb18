#pragma once

#include "platform/scene/Component.h"

namespace quelora {

class SpriteRenderer;

/// Stretches its object's sprite to the size of the main camera's view.
class ScaleSpriteToCamera : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<SpriteRenderer> _currentSprite;
};

}  // namespace quelora
