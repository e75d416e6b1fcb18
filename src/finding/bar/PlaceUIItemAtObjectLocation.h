#pragma once

#include "platform/scene/Component.h"

namespace quelora {

/// Keeps an effect of the interface over an object of the map. The effect goes when the object does, or on a pause.
class PlaceUIItemAtObjectLocation : public Component {
public:
    Ref<SceneObject> ObjectToFollow;

    /// Celebrates over `objective`, silently, for a few seconds.
    static SceneObject& ShowFoundEffect(SceneObject& objective);

    void OnFrame() override;
};

}  // namespace quelora
