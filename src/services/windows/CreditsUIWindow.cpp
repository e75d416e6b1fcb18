/*
 * Leads from the credits back to the main menu, which is opened before this window closes. The
 * back button is selected from the start.
 */
#include "services/windows/CreditsUIWindow.h"

#include "frame/menus/MainMenuUIWindow.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"

namespace quelora {

REGISTER_COMPONENT(CreditsUIWindow);

void CreditsUIWindow::Open() {
    UIWindow::Open();
    OnClick("BackButton", [this] { Close(); })->Select();
}

void CreditsUIWindow::Close() {
    MainMenuUIWindow::OpenWindow();
    SingleWindow::Close();
}

}  // namespace quelora
