/*
 * Opens the window first and closes the loading screen after it, then hands the new window back.
 */
#include "online/windows/SignInMenu.h"

#include "frame/windows/LoadingScreenUIWindow.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(SignInMenu);

Ref<SignInMenu> SignInMenu::OpenWindow() {
    Ref<SignInMenu> window = SingleWindow::OpenWindow();
    LoadingScreenUIWindow::CloseIfOpen();
    return window;
}

}  // namespace quelora
