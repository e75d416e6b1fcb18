/*
 * Shows three entries and the application's version. Each entry leads to a static handler that
 * first opens what the player chose and then closes this menu; being static, the handlers have no
 * window at hand and go through CloseIfOpen.
 */
#include "editor/menus/LevelEditorMenuWindow.h"

#include "finding/camera/CameraMovement.h"
#include "frame/GameManager.h"
#include "frame/menus/MainMenuUIWindow.h"
#include "maps/windows/LoadUIWindow.h"
#include "platform/device/Application.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

REGISTER_COMPONENT(LevelEditorMenuWindow);

void LevelEditorMenuWindow::Open() {
    UIWindow::Open();
    // Kept because this entry is the one to be selected at the end, by a routine and not at once.
    const Ref<Button> newMap = AddEntry("NewGameButton", OpenNewMap);
    AddEntry("LoadButton", OpenLoadWindow);
    AddEntry("BackButton", ReturnToMainMenu);
    Child<Label>("VersionText").Text = Application::Version();
    StartRoutine(delayedSelection(newMap->Object()));
}

void LevelEditorMenuWindow::OpenNewMap() {
    GameManager::Instance->StartNewMap();
    CameraMovement::Instance->SetCameraPosition(Vec2(0), true);
    CloseIfOpen();
}

void LevelEditorMenuWindow::OpenLoadWindow() {
    LoadUIWindow::OpenWindow();
    CloseIfOpen();
}

void LevelEditorMenuWindow::ReturnToMainMenu() {
    MainMenuUIWindow::OpenWindow();
    CloseIfOpen();
}

}  // namespace quelora
