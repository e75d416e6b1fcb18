/*
 * Leads from the main menu to the map browser or to the player's own maps. Both choices are
 * routines that connect first, open the next window and close this menu as their last step. They
 * differ when the connection fails: the browser opens regardless, while the player's own maps need
 * the service and give an error instead.
 */
#include "online/windows/OnlineMenuUIWindow.h"

#include "frame/GameManager.h"
#include "frame/menus/MainMenuUIWindow.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "online/DBManager.h"
#include "online/windows/EditorLevelSelectionUIWindow.h"
#include "online/windows/MyMapsUIWindow.h"
#include "platform/device/Application.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {
namespace {
constexpr int FRAMES_BEFORE_SIGNING_IN_AGAIN = 15;
}

REGISTER_COMPONENT(OnlineMenuUIWindow);

void OnlineMenuUIWindow::Open() {
    UIWindow::Open();
    const Ref<Button> first = AddEntry("LayoutGroup/OnlineButton", [this] { StartRoutine(OpenOnlineMapsWindow()); });
    AddEntry("LayoutGroup/MyMapsButton", [this] { StartRoutine(OpenMyMapsWindow()); });
    AddEntry("LayoutGroup/BackButton", BackToMainMenu);
    Child<Label>("VersionText").Text = Application::Version();
    // Without a user name the label is left empty.
    Child<Label>("UserName").Text = DBManager::UserName.value_or("");
    StartRoutine(delayedSelection(first->Object()));
}

// The outcome of connecting is not tested, because the browser can also list downloads. The order
// matters: the loading screen is opened again after the first sign-in, then come 15 frames of
// waiting and the second sign-in, and only then the browser.
Routine OnlineMenuUIWindow::OpenOnlineMapsWindow() {
    co_await GameManager::Instance->ConnectOnline(true);
    // The first sign-in takes the loading screen away, but the player is still waiting.
    LoadingScreenUIWindow::OpenWindow("LOADING_AVAILABLE_ONLINE_MAPS", true);
    co_await Frames(FRAMES_BEFORE_SIGNING_IN_AGAIN);
    co_await DBManager::SigninPlayer(false);
    EditorLevelSelectionUIWindow::OpenWindow();
    CloseIfOpen();
}

Routine OnlineMenuUIWindow::OpenMyMapsWindow() {
    co_await GameManager::Instance->ConnectOnline(true);
    if (GameManager::Instance->CurrentNetworkState != OnlineState::Online) {
        // Returning here leaves the menu open, so the player can try again or choose something
        // else.
        co_return GameManager::CreateErrorWindow(nullptr, "UNABLE_TO_CONNECT_TEXT", "ERROR_TITLE_TEXT");
    }
    MyMapsUIWindow::OpenWindow();
    CloseIfOpen();
}

void OnlineMenuUIWindow::BackToMainMenu() {
    MainMenuUIWindow::OpenWindow();
    CloseIfOpen();
}

}  // namespace quelora
