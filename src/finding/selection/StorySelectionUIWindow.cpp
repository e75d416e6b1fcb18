/*
 * Wires each back button to open the main menu and then close this window, and hands the selection
 * to the first story entry.
 */
#include "finding/selection/StorySelectionUIWindow.h"

#include "finding/selection/StoryButton.h"
#include "frame/menus/MainMenuUIWindow.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"

namespace quelora {

REGISTER_COMPONENT(StorySelectionUIWindow);

void StorySelectionUIWindow::Describe(Fields& fields) {
    fields("BackButtons", BackButtons);
}

void StorySelectionUIWindow::Open() {
    UIWindow::Open();
    for (const Ref<Button>& button : BackButtons) {
        OnClick(button, [this] {
            MainMenuUIWindow::OpenWindow();
            Close();
        });
        DisableButtons(button);
    }
    // The first `StoryButton` below this window gets the selection through a routine; a window
    // without entries starts none.
    if (const auto* first = Object().GetComponentInChildren<StoryButton>()) {
        StartRoutine(delayedSelection(first->Object()));
    }
}

}  // namespace quelora
