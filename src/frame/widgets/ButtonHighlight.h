#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/Handlers.h"

namespace quelora {

/// Reports that its control is hovered or selected, as one pair of events for pointer and keys alike.
class ButtonHighlight : public Component, public HoverHandler, public SelectionHandler {
public:
    using OnPointerEnterEvent = Event<SceneObject&>;
    using OnPointerExitEvent = Event<SceneObject&>;

    OnPointerEnterEvent OnPointerEntered;
    /// Also raised when the component is destroyed, so that no listener stays lit.
    OnPointerExitEvent OnPointerExited;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override { OnPointerExited.Raise(Object()); }
    void OnSelect() override { OnPointerEntered.Raise(Object()); }
    void OnDeselect() override { OnPointerExited.Raise(Object()); }
    void OnDestroy() override { OnPointerExited.Raise(Object()); }
};

}  // namespace quelora
