// How `DBManager` signs the player in, and registers one whom the service does not know.

#include "frame/GameManager.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/OptionsSaveLoad.h"
#include "online/OnlineMapDataSaveLoad.h"
#include "online/service/ServiceCall.h"
#include "platform/base/Log.h"

namespace quelora {
namespace {

/// A service that accepts every registration and refuses every sign-in would keep the two going for ever.
constexpr int MAX_REGISTRATIONS = 3;
constexpr double SECONDS_AFTER_REGISTERING = 0.5;
constexpr float PROGRESS_WHILE_REGISTERING = 0.6f;

bool IsUnreachable() {
    return GameManager::Instance->CurrentNetworkState == OnlineState::Offline;
}

/// The next attempt asks for another name, and none is made before. The stored account id stays: it is the device's.
void ForgetTakenName() {
    OptionsSaveLoad::Options.IOSUsername = OptionsToSave::NO_IDENTITY;
    OptionsSaveLoad::SaveOptions();
    DBManager::LogOut();
    DBManager::UniqueID.reset();
    GameManager::Instance->StartRoutine(DBManager::ShowLoadingError("INVALID_USERNAME", "USERNAME_TAKEN_TEXT"));
}

Routine SendIdentity(ServiceCall& call, const char* script) {
    return call.Send(script, {std::to_string(DBManager::Console), DBManager::UniqueID.value_or(""),
                              DBManager::UserName.value_or("")});
}

}  // namespace

Routine DBManager::SigninPlayer(bool closeLoadingScreen, int registrationsSoFar) {
    Log::Info("Signing in player");
    if (IsUnreachable() || !UniqueID) co_return;

    ServiceCall call;
    co_await SendIdentity(call, ServerConnectionData::GetRegisteredPlayer);
    auto player = ServiceReply::ParseSignIn(call.Elements());
    if (!call.Succeeded || !player) {
        LoadingScreenUIWindow::SetProgress(PROGRESS_WHILE_REGISTERING);
        co_await RegisterRemotePlayer(closeLoadingScreen, registrationsSoFar, call.WasRefused());
        co_return;
    }
    LoadingScreenUIWindow::SetProgress(1);
    RemoteId = player->RemoteId;
    GameManager::Instance->CurrentOnlineState = OnlineState::Online;
    OnlineMapDataSaveLoad::CompletedMaps = std::move(player->CompletedMaps);
    OnlineMapDataSaveLoad::PlayedMaps = std::move(player->PlayedMaps);
    if (closeLoadingScreen) LoadingScreenUIWindow::CloseIfOpen();
    Log::Info("Signed in player");
}

Routine DBManager::RegisterRemotePlayer(bool closeLoadingScreen, int registrationsSoFar, bool isUnknown) {
    Log::Info("RegisterRemotePlayer");
    if (IsUnreachable()) co_return;

    ServiceCall call;
    if (registrationsSoFar < MAX_REGISTRATIONS) co_await SendIdentity(call, ServerConnectionData::RegisterPlayer);
    if (!call.Succeeded) {
        // Only a service that has said it does not know the player means that the name is another's. After a
        // sign-in that it did not answer, it may hold this device under this very name, which must then be kept.
        if (isUnknown && call.WasRefused()) ForgetTakenName();
        LoadingScreenUIWindow::CloseIfOpen();
        GameManager::Instance->CurrentOnlineState = OnlineState::Offline;
        co_return;
    }
    co_await Seconds(SECONDS_AFTER_REGISTERING);
    co_await SigninPlayer(closeLoadingScreen, registrationsSoFar + 1);
}

}  // namespace quelora
