/*
 * Fills the main menu when it opens and leads from it to the other windows. Opening binds the
 * entries, takes away what this platform does not show and subscribes to the online state. The
 * simple entries open their window and then close this one. The online maps entry instead starts a
 * routine that connects first and replaces the menu only once there is an online identity.
 */
#include "frame/menus/MainMenuUIWindow.h"

#include "editor/menus/LevelEditorMenuWindow.h"
#include "finding/selection/StorySelectionUIWindow.h"
#include "frame/GameManager.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "online/windows/OnlineMenuUIWindow.h"
#include "platform/device/Application.h"
#include "platform/scene/Fields.h"
#include "platform/storage/Settings.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Label.h"
#include "services/options/GeneralOptionsUIWindow.h"
#include "services/windows/CreditsUIWindow.h"

namespace quelora {

REGISTER_COMPONENT(MainMenuUIWindow);

void MainMenuUIWindow::Describe(Fields& fields) {
    MenuWindow::Describe(fields);
    fields("CenterPanelTransform", CenterPanelTransform);
}

void MainMenuUIWindow::Open() {
    UIWindow::Open();
    GameManager::IsInMenu = true;

    const Ref<Button> start = AddEntry("StartGameButton", StartGame);
    AddEntry("EditorButton", StartEditor);
    // The lambda reads the instance when it is clicked, not here, so the menu can be built before
    // a game manager exists.
    AddEntry("OnlineMaps", [] { GameManager::Instance->StartRoutine(OpenOnlineMapSelection()); });
    AddEntry("OptionsButton", OpenOptions);
    AddEntry("CreditsButton", OpenCredits);
    RemoveWhatOtherPlatformsShow();
    Child<Label>("VersionText").Text = Application::Version();
    StartRoutine(delayedSelection(start->Object()));

    if (GameManager::Instance) {
        GameManager::Instance->OnOnlineStateChanged.Subscribe(this, &MainMenuUIWindow::OnlineModeChanged);
        GameManager::Instance->IsSavingRemote = false;
    }
    OnlineMenuUIWindow::CloseIfOpen();
}

void MainMenuUIWindow::RemoveWhatOtherPlatformsShow() {
    // A name that the panel does not hold is skipped, so one list serves panels that differ.
    for (const char* name : {"DiscordButton", "ArrowL", "ArrowR", "AppletButton"}) {
        if (SceneObject* object = CenterPanelTransform->Find(name)) object->SetActive(false);
    }
    // Destroyed rather than switched off like the objects above, so nothing can turn it on again.
    if (SceneObject* quit = CenterPanelTransform->Find("LayoutGroup/QuitButton")) quit->Destroy();
    if (auto* image = CenterPanelTransform->Find<Image>("PsImage")) image->SetEnabled(false);
}

void MainMenuUIWindow::StartGame() {
    StorySelectionUIWindow::OpenWindow();
    CloseIfOpen();
}

void MainMenuUIWindow::StartEditor() {
    LevelEditorMenuWindow::OpenWindow();
    CloseIfOpen();
}

void MainMenuUIWindow::OpenOptions() {
    GeneralOptionsUIWindow::OpenWindow();
    CloseIfOpen();
}

void MainMenuUIWindow::OpenCredits() {
    CreditsUIWindow::OpenWindow();
    CloseIfOpen();
}

// The identity decides whether the online menu opens, not the connection. A player who has an
// identity but is offline still gets the online menu, with an error window over it.
Routine MainMenuUIWindow::OpenOnlineMapSelection() {
    co_await GameManager::Instance->ConnectOnline(true);
    // The player has turned back at the question for a name, or the service has refused the name and says so.
    if (!GameManager::HasOnlineIdentity()) {
        // The menu may have closed during the wait. One that is still open is left as it is.
        if (!IsOpen()) OpenWindow();
        co_return;
    }

    OnlineMenuUIWindow::OpenWindow();
    LoadingScreenUIWindow::CloseIfOpen();
    // Not a frame later, in which the menu could still be clicked beside the online menu.
    CloseIfOpen();
    // The online menu's first frame closes any dialog.
    co_await NextFrame();

    if (GameManager::Instance->CurrentOnlineState == OnlineState::Offline) {
        GameManager::CreateErrorWindow(nullptr, "UNABLE_TO_CONNECT_TEXT", "UNABLE_TO_CONNECT_TITLE");
    }
}

void MainMenuUIWindow::QuitGame() {
    Application::Quit();
}

void MainMenuUIWindow::OpenDiscord() {
    if (const std::string& link = Settings::Current().Links.Chat; !link.empty()) Application::OpenUrl(link);
}

}  // namespace quelora
