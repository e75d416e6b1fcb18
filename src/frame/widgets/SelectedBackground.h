#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/Handlers.h"

namespace quelora {

class Image;

/// Shows an image while its control is hovered or selected.
class SelectedBackground : public Component, public HoverHandler, public SelectionHandler {
public:
    Ref<Image> BackgroundImage;

    void Describe(Fields& fields) override;
    void OnPointerEnter(const PointerEvent&) override { Show(true); }
    void OnPointerExit(const PointerEvent&) override { Show(false); }
    void OnSelect() override { Show(true); }
    void OnDeselect() override { Show(false); }

private:
    void Show(bool shown);
};

}  // namespace quelora
