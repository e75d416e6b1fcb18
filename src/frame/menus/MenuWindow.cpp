/*
 * Binds menu entries to their actions and swaps the font material of an entry's label as its
 * button gains or loses the highlight.
 */
#include "frame/menus/MenuWindow.h"

#include "frame/widgets/ButtonHighlight.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

void MenuWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("NormalMaterial", NormalMaterial)("HighlightMaterial", HighlightMaterial);
}

void MenuWindow::PointerEntered(SceneObject& button) {
    if (auto* label = button.Find<Label>("Text")) label->FontMaterial = HighlightMaterial;
}

void MenuWindow::PointerExited(SceneObject& button) {
    if (auto* label = button.Find<Label>("Text")) label->FontMaterial = NormalMaterial;
}

Ref<Button> MenuWindow::AddEntry(std::string_view path, Action action) {
    Ref<Button> button = OnClick(path, std::move(action));
    // A button without this component still gets its action but does not light up. The handlers
    // are virtual, so a derived window's override receives the events.
    if (auto* highlight = button->GetComponent<ButtonHighlight>()) {
        highlight->OnPointerEntered.Subscribe(this, &MenuWindow::PointerEntered);
        highlight->OnPointerExited.Subscribe(this, &MenuWindow::PointerExited);
    }
    return button;
}

}  // namespace quelora
