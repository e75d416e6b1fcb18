#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/Handlers.h"

namespace quelora {

/// On a vertical list: scrolls a newly selected direct child of the content to the top, unless the pointer is over it.
class ScrollRectEnsureVisible : public Component, public HoverHandler {
public:
    /// By default the content of the scroll view on this object.
    Ref<RectTransform> contentPanel;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPointerEnter(const PointerEvent&) override { _mouseHover = true; }
    void OnPointerExit(const PointerEvent&) override { _mouseHover = false; }

private:
    Ref<RectTransform> scrollRectTransform;
    Ref<SceneObject> lastSelected;
    bool _mouseHover = false;
};

}  // namespace quelora
