/*
 * Posts sealed requests to the map service and leads the player out of failed ones. SendWebRequest
 * carries a single result through sealing and transfer to the callback; ReturnToMainMenu leaves
 * the error to ShowLoadingError, which waits for the loading screen.
 */
#include "online/DBManager.h"

#include "frame/GameManager.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "platform/base/Log.h"

namespace quelora {

std::string DBManager::Address(const char* script) {
    const auto& service = Settings::Current().Service;
    // The two are joined as they stand, with no slash put between them.
    return service ? service->Address + script : "";
}

// Takes its arguments by value because it goes on over many frames after the call. The callback,
// if given, also runs when no service is set or sealing fails.
Routine DBManager::SendWebRequest(std::string url, Items additionalData, FormFields additionalFields,
                                  Http::Completion completeCLBK) {
    const auto& service = Settings::Current().Service;
    Result<std::string> reply = Failure("No map service is set");
    if (service) reply = ServiceRequest::Seal(*service, additionalData);
    if (reply) {
        additionalFields.emplace(additionalFields.begin(), ServiceRequest::DATA_FIELD, std::move(*reply));
        const auto transfer = Http::Start(HttpRequest::Form(std::move(url), additionalFields));
        while (!transfer->Outcome) {
            // A finished upload (1) with no download yet (0) shows as 0.5.
            LoadingScreenUIWindow::SetProgress((transfer->UploadProgress + transfer->DownloadProgress) / 2);
            co_await NextFrame();
        }
        reply = *transfer->Outcome;
    }
    if (!reply) Log::Warning("A request to the map service failed: {}", reply.error());
    if (completeCLBK) completeCLBK(reply);
}

void DBManager::ReturnToMainMenu(const std::string& title, const std::string& errorMessage) {
    LoadingScreenUIWindow::OpenWindow("LOADING_MAIN_MENU_TITLE", true);
    // This also takes the camera back to the menu's view.
    GameManager::Instance->ToggleMainMenu();
    // Started after the loading screen is opened, so that there is something to wait for.
    GameManager::Instance->StartRoutine(ShowLoadingError(title, errorMessage));
}

Routine DBManager::ShowLoadingError(std::string title, std::string errorMessage) {
    while (LoadingScreenUIWindow::IsOpen()) co_await NextFrame();
    GameManager::CreateErrorWindow({}, errorMessage, title);
}

}  // namespace quelora
