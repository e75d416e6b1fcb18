/*
 * Links its neighbours on the first frame: the highlight's two events repaint the label, and the
 * button's click plays a sound. Either neighbour may be absent.
 */
#include "frame/widgets/PointerEnteredTextHighlighter.h"

#include "frame/GameManager.h"
#include "frame/widgets/ButtonHighlight.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

REGISTER_COMPONENT(PointerEnteredTextHighlighter);

namespace {

void Paint(const SceneObject& control, const FontMaterial& material) {
    // A control without such a label is left alone.
    if (auto* label = control.Find<Label>("Text")) label->FontMaterial = material;
}

}  // namespace

void PointerEnteredTextHighlighter::Describe(Fields& fields) {
    fields("NormalMaterial", NormalMaterial)("HighlightMaterial", HighlightMaterial);
}

void PointerEnteredTextHighlighter::OnFirstFrame() {
    if (auto* highlight = GetComponent<ButtonHighlight>()) {
        highlight->OnPointerEntered.Subscribe(this, [this](SceneObject& lit) { Paint(lit, HighlightMaterial); });
        highlight->OnPointerExited.Subscribe(this, [this](SceneObject& left) { Paint(left, NormalMaterial); });
    }
    auto* button = GetComponent<Button>();
    // Checked only here: if there is no GameManager on this frame, the button gets no click sound
    // from this component.
    if (button && GameManager::Instance) button->OnClick.Subscribe(this, GameManager::PlayButtonClickSound);
}

}  // namespace quelora
