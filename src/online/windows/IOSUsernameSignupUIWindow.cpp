/*
 * Takes a name from the player, checks it and hands it to the game manager to sign in with.
 * Opening closes the main menu and sets `IsInMenu`; `Close` clears that flag again, whichever way
 * the player leaves. A refused name leaves the window open behind an error dialog, so the player
 * can correct it.
 */
#include "online/windows/IOSUsernameSignupUIWindow.h"

#include "frame/GameManager.h"
#include "frame/menus/MainMenuUIWindow.h"
#include "online/windows/PublicName.h"
#include "platform/input/InputPlayer.h"
#include "platform/scene/Fields.h"
#include "platform/text/BadWordFilter.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"

namespace quelora {

REGISTER_COMPONENT(IOSUsernameSignupUIWindow);

void IOSUsernameSignupUIWindow::Open() {
    UIWindow::Open();
    MainMenuUIWindow::CloseIfOpen();
    GameManager::IsInMenu = true;

    _mapNameInputField = Child<InputField>("Username");
    OnClick("OkButton", [this] { CompleteSignin(); })->Select();
    OnClick("BackButton", [this] { Cancel(); });
}

void IOSUsernameSignupUIWindow::OnFrame() {
    // While a dialog is open the key is not taken as a cancel, so dismissing the error from
    // `CompleteSignin` does not also leave the window.
    if (!GameManager::IsDialogOpen() && GameManager::Instance->InputPlayer->WasReleased("OpenMenu")) Cancel();
}

void IOSUsernameSignupUIWindow::Close() {
    GameManager::IsInMenu = false;
    SingleWindow::Close();
}

void IOSUsernameSignupUIWindow::Cancel() {
    // Closing comes first because `Close` clears `IsInMenu`, which must not happen after the main
    // menu has opened.
    Close();
    // An author who was about to publish is taken back to the editor, where the map may not be saved yet.
    if (GameManager::IsInMainMenu) MainMenuUIWindow::OpenWindow();
}

void IOSUsernameSignupUIWindow::CompleteSignin() {
    const std::string& name = _mapNameInputField->Text();
    // The word filter is asked only about well-formed names, those of 5 to 25 UTF-16 units.
    if (!PublicName::IsWellFormed(name, PublicName::LONGEST_FOR_A_PLAYER) || BadWordFilter::Instance().Contains(name)) {
        return GameManager::CreateErrorWindow(nullptr, "INVALID_USERNAME_TEXT", "INVALID_USERNAME");
    }
    // The game manager runs the sign-in rather than this window, which closes on the next line.
    GameManager::Instance->StartRoutine(GameManager::Instance->SignInPlayedWithoutLogin(name));
    Close();
}

}  // namespace quelora
