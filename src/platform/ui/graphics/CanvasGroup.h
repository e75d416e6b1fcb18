#pragma once

#include "platform/scene/Component.h"

namespace quelora {

/// Fades, disables or lets the pointer through its object and everything below it.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    void Describe(Fields& fields) override;

    /// No group on `object` or above it has `Interactable` off.
    static bool AllowsInteraction(const SceneObject& object);
};

}  // namespace quelora
