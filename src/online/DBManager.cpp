#include "online/DBManager.h"

#include "frame/GameManager.h"
#include "frame/windows/LoadingScreenUIWindow.h"

namespace quelora {

void DBManager::ReturnToMainMenu(const std::string& title, const std::string& errorMessage) {
    LoadingScreenUIWindow::OpenWindow("LOADING_MAIN_MENU_TITLE", true);
    // This also takes the camera back to the menu's view.
    GameManager::Instance->ToggleMainMenu();
    GameManager::Instance->StartRoutine(ShowLoadingError(title, errorMessage));
}

Routine DBManager::ShowLoadingError(std::string title, std::string errorMessage) {
    while (LoadingScreenUIWindow::IsOpen()) co_await NextFrame();
    GameManager::CreateErrorWindow({}, errorMessage, title);
}

}  // namespace quelora
