/*
 * Checks the public name of a map, connects, asks the service about the name and uploads.
 * `SaveRemote` stores the checked name and starts `LoginBeforeUploadChecks`; `AllowSave` later
 * uploads under that stored name. The routines are static and reach the window through
 * `ActiveUIWindow`, so they test `IsOpen` first, as the player may have left during a wait. Losing
 * the connection leads back to the editor with a message.
 */
#include "online/windows/RemoteSaveUIWindow.h"

#include "frame/GameManager.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "online/DBManager.h"
#include "online/service/ServiceCall.h"
#include "online/windows/PublicName.h"
#include "platform/base/Log.h"
#include "platform/scene/Fields.h"
#include "platform/text/BadWordFilter.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"

namespace quelora {

REGISTER_COMPONENT(RemoteSaveUIWindow);

void RemoteSaveUIWindow::Open() {
    UIWindow::Open();
    GameManager::IsInMenu = true;

    OnClick("RemoteSaveButton", [this] { SaveRemote(); })->Select();
    _mapNameInputField = Child<InputField>("RemoteSaveMapName");
    _mapNameInputField->SetText(GameManager::Instance->CurrentLevelName);
    OnClick("Cancel", ReturnToEditor);
}

void RemoteSaveUIWindow::Close() {
    // Both flags are cleared here, so cancelling, a lost connection and a finished upload all
    // reset them.
    GameManager::IsInMenu = false;
    GameManager::Instance->IsSavingRemote = false;
    SingleWindow::Close();
}

void RemoteSaveUIWindow::ReturnToEditor() {
    GameManager::Instance->OpenEditorMode();
    CloseIfOpen();
}

void RemoteSaveUIWindow::SaveRemote() {
    // Enter in the field still presses the button while the first attempt is under way.
    if (LoadingScreenUIWindow::IsOpen()) return;

    const std::string name = _mapNameInputField->Text();
    const bool isWellFormed = PublicName::IsWellFormed(name, PublicName::LONGEST_FOR_A_MAP);
    // The filter sees only names of 5 to 24 UTF-16 units that passed the form check. A rude name
    // is wiped from the field, while a malformed one stays there to be corrected; both give the
    // same message.
    const bool isRude = isWellFormed && BadWordFilter::Instance().Contains(name);
    if (isRude) _mapNameInputField->SetText("");
    if (!isWellFormed || isRude) {
        return GameManager::CreateErrorWindow(nullptr, "INVALID_FILE_NAME_TEXT", "ERROR_TITLE_TEXT");
    }
    // Stored before the routine starts, since the routine reads it after its first wait.
    _checkedName = name;
    GameManager::Instance->StartRoutine(LoginBeforeUploadChecks());
}

Routine RemoteSaveUIWindow::LoginBeforeUploadChecks() {
    Log::Info("Attempting to login before performing remote save");
    co_await GameManager::Instance->ConnectOnline(true);
    if (LeaveIfSignedOut()) co_return;
    // The window may have been closed while connecting. Then there is no name to check, and the
    // loading screen has to be taken away here.
    if (!IsOpen()) {
        LoadingScreenUIWindow::CloseIfOpen();
        co_return;
    }
    co_await DBManager::LevelExists(ActiveUIWindow->_checkedName);
    // Asked again because the connection can be lost during the name check; nothing follows, so
    // the answer is not needed.
    LeaveIfSignedOut();
}

Routine RemoteSaveUIWindow::AllowSave() {
    if (!IsOpen()) co_return;
    co_await GameManager::Instance->SendMapDataToServer(ActiveUIWindow->_checkedName);
    // Closing waits until the upload routine has finished, whatever its result.
    CloseIfOpen();
}

bool RemoteSaveUIWindow::LeaveIfSignedOut() {
    if (GameManager::Instance->CurrentOnlineState == OnlineState::Online) return false;
    // The editor comes back and this window closes before the message is shown, so the message
    // appears over the editor.
    ReturnToEditor();
    ServiceCall::ShowUnableToConnect();
    return true;
}

}  // namespace quelora
