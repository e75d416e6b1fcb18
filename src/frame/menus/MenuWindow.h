#pragma once

#include "frame/windows/UIWindow.h"
#include "platform/ui/graphics/FontMaterial.h"

namespace quelora {

/// A window whose entries light up when they are pointed at or selected: `SingleWindow<X, MenuWindow>`.
class MenuWindow : public UIWindow {
public:
    FontMaterial NormalMaterial, HighlightMaterial;

    void Describe(Fields& fields) override;

    virtual void PointerEntered(SceneObject& button);
    virtual void PointerExited(SceneObject& button);

protected:
    /// As `OnClick`, for a button with a `ButtonHighlight` and a label "Text".
    Ref<Button> AddEntry(std::string_view path, Action action);
};

}  // namespace quelora
