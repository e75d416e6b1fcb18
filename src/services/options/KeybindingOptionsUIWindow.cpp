/*
 * Hosts the key remapping screen and gives way to the general options when the player leaves or
 * picks up a controller.
 */
#include "services/options/KeybindingOptionsUIWindow.h"

#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/screens/KeyRemappingScreen.h"
#include "services/options/GeneralOptionsUIWindow.h"

namespace quelora {

REGISTER_COMPONENT(KeybindingOptionsUIWindow);

void KeybindingOptionsUIWindow::OnFirstFrame() {
    UIWindow::OnFirstFrame();
    GameManager::Instance->PlayerInputComponent->ControllerChanged.Subscribe(
        this, &KeybindingOptionsUIWindow::ControllerChanged);
}

void KeybindingOptionsUIWindow::Open() {
    UIWindow::Open();
    OnClick("Canvas/BackButton", [this] { Close(); })->Select();
}

void KeybindingOptionsUIWindow::Close() {
    // Dropped first, so that a controller change can no longer call Close on a window that is
    // closing.
    GameManager::Instance->PlayerInputComponent->ControllerChanged.Unsubscribe(this);
    // Otherwise a slot still waiting could take the next key pressed.
    Object().GetComponentInChildren<KeyRemappingScreen>()->StopListening();
    GeneralOptionsUIWindow::OpenWindow();
    // Qualified, because a plain Close() would call this method again.
    SingleWindow::Close();
}

void KeybindingOptionsUIWindow::ControllerChanged() {
    // A change back to the keyboard leaves the window open.
    if (!PlayerInput::UsingController) return;
    Close();
    GameManager::CreateErrorWindow(nullptr, "CANNOT_USE_CONTROLLER_IN_OPTIONS_TEXT", "ERROR_TITLE_TEXT");
}

}  // namespace quelora
