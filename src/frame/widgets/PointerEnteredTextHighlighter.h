#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/graphics/FontMaterial.h"

namespace quelora {

/// Repaints the child label "Text" while the `ButtonHighlight` beside it is lit, and gives the button its click sound.
class PointerEnteredTextHighlighter : public Component {
public:
    FontMaterial NormalMaterial, HighlightMaterial;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
};

}  // namespace quelora
