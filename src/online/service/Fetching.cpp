// How `DBManager` gets hold of a map, to play it or to keep it.

#include "frame/GameManager.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/LevelEditorSaveLoad.h"
#include "maps/records/RecordEnvelope.h"
#include "maps/records/SaveInfo.h"
#include "online/OnlineMapDataSaveLoad.h"
#include "online/service/ServiceCall.h"
#include "online/windows/EditorLevelSelectionUIWindow.h"
#include "platform/base/Base64.h"
#include "platform/base/Log.h"

namespace quelora {
namespace {

using enum ServiceCall::LoadingScreen;

// The id becomes text before this returns, so info need not outlive the call. The ServiceCall
// must, because the routine writes its results there.
Routine AskForMap(ServiceCall& call, ServiceCall::LoadingScreen loadingScreen, const MapInfo& info) {
    return call.Ask(loadingScreen, ServerConnectionData::LoadFileScriptName, std::to_string(info.MapId));
}

}  // namespace

// Checks the answer before handing the decoded bytes to the editor's loader. Every failure here,
// an unreachable service included, ends in the main menu with the same message.
Routine DBManager::LoadRemoteLevel(std::shared_ptr<MapInfo> info) {
    LoadingScreenUIWindow::OpenWindow("LOADING_CHECK_ONLINE_CONNECTION_TITLE", true);
    ServiceCall call;
    co_await AskForMap(call, Stays, *info);
    if (!call.Succeeded) co_return ServiceCall::LeaveFailedToLoad();

    const ServiceReply::Elements elements = call.Elements();
    // The length is that of the text as sent, before decoding, so that both log lines report the
    // same measure.
    const std::size_t length = ServiceReply::MapData(elements).size();
    auto bytes = ServiceReply::ParseMapData(elements);
    if (!bytes) {
        Log::Info("The webresult was incorrectly formatted. Length was: {}", length);
        co_return ServiceCall::LeaveFailedToLoad();
    }
    Log::Info("Reading webresult of length: {}", length);
    co_await LevelEditorSaveLoad::RemoteLoadLevel(std::move(*bytes), info);
}

// Stores a map without opening it. A success shows nothing; each failure is told according to
// whether the level browser is still open.
Routine DBManager::DownloadRemoteLevel(std::shared_ptr<MapInfo> info) {
    ServiceCall call;
    co_await AskForMap(call, MayClose, *info);
    // Nothing keeps the player in the browser meanwhile: they may be editing a map that is not saved.
    const bool hasMovedOn = !EditorLevelSelectionUIWindow::IsOpen();
    // This comes before the general test because an unreachable call has not succeeded either, and
    // would get the wrong message. Nothing below waits, so hasMovedOn still holds at each ending.
    if (call.IsUnreachable) co_return ServiceCall::LeaveUnableToConnect(hasMovedOn);
    if (!call.Succeeded) co_return ServiceCall::LeaveFailedToLoad(hasMovedOn);

    // MapData returns a view into the temporary elements, so the text is copied before they are
    // destroyed at the end of the statement.
    const std::string data(ServiceReply::MapData(call.Elements()));
    // Decoding serves only as a test here. What is stored is the text as it was received.
    if (!RecordEnvelope::Decode<SaveInfo>(data)) {
        Log::Warning("The map {} was not downloaded: the data is not a map", info->MapId);
        co_return ServiceCall::LeaveFailedToLoad(hasMovedOn);
    }
    if (const auto stored = OnlineMapDataSaveLoad::SaveDownloadedLevel(data, *info); !stored) {
        Log::Warning("The map {} was not downloaded: {}", info->MapId, stored.error());
        ServiceCall::LeaveUnableToSave(hasMovedOn);
    }
}

// Needs no service: the stored text is decoded and goes to the same loader as a remote map. Data
// that decodes to no bytes counts as a failed download.
Routine DBManager::LoadDownloadedLevel(std::shared_ptr<MapInfo> info) {
    auto bytes = Base64::Decode(OnlineMapDataSaveLoad::GetDownloadedMapData(*info));
    if (!bytes || bytes->empty()) {
        co_return GameManager::CreateErrorWindow([] { GameManager::Instance->ToggleMainMenu(); },
                                                 "UNABLE_TO_DOWNLOAD_TEXT", "UNABLE_TO_DOWNLOAD_TITLE");
    }
    co_await LevelEditorSaveLoad::RemoteLoadLevel(std::move(*bytes), info);
}

Routine DBManager::LoadRandomRemoteLevel() {
    LoadingScreenUIWindow::OpenWindow("LOADING_GET_RANDOM_MAP_TITLE", true);
    ServiceCall call;
    co_await call.Ask(Stays, ServerConnectionData::RandomRemoteLoadFileScriptName);
    // Parsing before the test does no harm: after a failed call the result is not used, whatever
    // the reply held.
    auto map = ServiceReply::ParseRandomMap(call.Elements());
    if (!call.Succeeded || !map) {
        // A failure sets the count back to zero, while each map obtained below raises it by one.
        MapsChecked = 0;
        co_return ReturnToMainMenu("FAILED_TO_LOAD_ERROR_TITLE",
                                   call.IsUnreachable ? "UNABLE_TO_CONNECT_TEXT" : "FAILED_TO_LOAD_ERROR_TEXT");
    }
    ++MapsChecked;
    const auto info = std::make_shared<MapInfo>(map->Info);
    // Count reads this flag to leave out the player's own maps, so it is set before the map is
    // handed on.
    info->MapCreatedByLocalUser = IsLocalAuthor(info->Username);
    co_await LevelEditorSaveLoad::LoadRandomRemoteLevel(std::move(map->Json), info);
}

}  // namespace quelora
