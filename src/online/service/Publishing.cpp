// What `DBManager` does for an author: the name check, the upload and the deletion.

#include <algorithm>

#include "frame/GameManager.h"
#include "maps/LevelEditorSaveLoad.h"
#include "maps/records/RecordEnvelope.h"
#include "online/service/ServiceCall.h"
#include "online/windows/MyMapsUIWindow.h"
#include "online/windows/RemoteSaveUIWindow.h"
#include "platform/base/Log.h"
#include "platform/text/Unicode.h"

namespace quelora {
namespace {

using enum ServiceCall::LoadingScreen;
using Items = DBManager::Items;

/// The service stores an upload after it has answered.
constexpr double SECONDS_BEFORE_VERIFYING = 3;
constexpr char UPLOADED_TOO_SOON = '7';
constexpr char BANNED = '6';
constexpr auto NAME_TAKEN = "NAME_TAKEN_TEXT";

/// The editor also puts back what the publish check has moved, opened or broken.
void ReturnToEditor() {
    GameManager::Instance->OpenEditorMode();
}

void ShowUploadFailure(const std::string& text) {
    GameManager::CreateErrorWindow(ReturnToEditor, text, "UPLOAD_UNSUCCESFUL_TITLE");
}

/// A refusal with no other reason is for the name, as the name check gives it. An answer that is lost or none of the
/// service's own leaves the upload undone, as far as the player can tell.
std::string FailureText(const ServiceCall& upload) {
    if (!upload.WasRefused()) return "UNABLE_TO_UPLOAD";
    if (upload.Reply.starts_with(UPLOADED_TOO_SOON)) return "QUICK_UPLOAD_ERROR_TEXT";
    return upload.Reply.starts_with(BANNED) ? "BANNED_TEXT" : NAME_TAKEN;
}

/// Where the published map is kept. The player may have opened another map, or begun a new one, before the upload
/// ends.
struct LocalFile {
    std::string FolderLocation, LevelName;

    static LocalFile OfOpenMap() {
        return {GameManager::Instance->FolderLocation, GameManager::Instance->CurrentLevelName};
    }

    bool IsOpen() const {
        const GameManager& game = *GameManager::Instance;
        return game.FolderLocation == FolderLocation && game.CurrentLevelName == LevelName;
    }
};

void MarkPublished(const LocalFile& file, const std::string& binaryData) {
    // Another map in the editor has not been published.
    if (file.IsOpen()) GameManager::Instance->CanSaveRemote = false;
    const auto stored = LevelEditorSaveLoad::StorePublishedMap(file.FolderLocation, file.LevelName, binaryData);
    if (!stored) {
        Log::Error("Failed to save data from online map, msg: {}", stored.error());
    }
}

/// Whether the service lists the map of `binaryData` among the player's own under its name. The name check and the
/// upload refuse a name that the player holds, as one that somebody else holds.
Routine IsOwnPublishedMap(std::string binaryData, bool& isOwn) {
    isOwn = false;
    const auto map = RecordEnvelope::Decode<SaveInfo>(binaryData);
    ServiceCall list;
    Items items = ServiceCall::Signed();
    co_await list.Send(ServerConnectionData::CollectAllOnlinePlayerMaps, items);
    if (!list.Succeeded || !map) co_return;

    const std::vector<DownloadedMapInfo> own = ServiceReply::ParsePlayerMaps(list.Elements());
    const auto sameName = std::ranges::find(own, Unicode::Fold(map->LevelName), [](const DownloadedMapInfo& info) {
        return Unicode::Fold(info.LevelName);
    });
    if (sameName == own.end()) co_return;
    ServiceCall data;
    items = ServiceCall::Signed(std::to_string(sameName->MapId));
    co_await data.Send(ServerConnectionData::LoadFileScriptName, items);
    const auto held = ServiceReply::ParseMapData(data.Elements()).and_then(RecordEnvelope::DecodeStream<SaveInfo>);
    isOwn = data.Succeeded && held && held->LooksLike(*map);
}

/// A verification whose answer was lost may have gone through: then the map is marked as it would have been, and the
/// player is told that it is out there already.
Routine FinishIfPublished(LocalFile file, std::string binaryData, bool& wasPublished) {
    co_await IsOwnPublishedMap(binaryData, wasPublished);
    if (!wasPublished) co_return;
    RemoteSaveUIWindow::CloseIfOpen();
    GameManager::CreateErrorWindow(ReturnToEditor, "CANNOT_UPLOAD_TWICE", "UPLOAD_SUCCESFUL_TITLE");
    MarkPublished(file, binaryData);
}

void FinishUpload(const LocalFile& file, const std::string& binaryData) {
    GameManager::CreateErrorWindow(ReturnToEditor, "UPLOAD_SUCCESFUL_TEXT", "UPLOAD_SUCCESFUL_TITLE");
    MarkPublished(file, binaryData);
}

}  // namespace

Routine DBManager::LevelExists(std::string levelName) {
    Log::Info("Checking if level {} exists", levelName);
    ServiceCall call;
    co_await call.Ask(Stays, ServerConnectionData::LevelExistCheck, levelName);
    if (call.Succeeded) {
        if (RemoteSaveUIWindow::IsOpen()) co_await RemoteSaveUIWindow::AllowSave();
        co_return;
    }
    // Only the service can say that a name is taken, and it answers with a number.
    if (!call.WasRefused()) co_return GameManager::CreateErrorWindow({}, "UNABLE_TO_CONNECT_TEXT", "ERROR_TITLE_TEXT");
    bool wasPublished = false;
    if (RemoteSaveUIWindow::IsOpen()) {
        const LocalFile file = LocalFile::OfOpenMap();
        const std::string binaryData = RecordEnvelope::Encode(LevelEditorSaveLoad::CollectMap(levelName, true));
        co_await FinishIfPublished(file, binaryData, wasPublished);
    }
    if (!wasPublished) GameManager::CreateErrorWindow({}, NAME_TAKEN, "ERROR_TITLE_TEXT");
}

Routine DBManager::SaveLevelRemote(std::string levelName, std::string binaryData) {
    const LocalFile file = LocalFile::OfOpenMap();
    ServiceCall upload;
    co_await upload.Probe(Stays);
    // The publish window closes after any attempt, so every ending has to lead back to the editor.
    if (upload.IsUnreachable) co_return ServiceCall::ShowUnableToConnect(ReturnToEditor);

    const FormFields fields{{ServiceRequest::LEVEL_NAME_FIELD, levelName}};
    Items items = ServiceCall::Signed(binaryData);
    co_await upload.Send(ServerConnectionData::SaveFileScriptName, items, fields);
    const auto reference = ServiceReply::ParseUploadReference(upload.Elements());
    if (!upload.Succeeded || !reference) {
        const std::string text = FailureText(upload);
        bool wasPublished = false;
        if (text == NAME_TAKEN) co_await FinishIfPublished(file, binaryData, wasPublished);
        if (!wasPublished) ShowUploadFailure(text);
        co_return;
    }

    co_await Seconds(SECONDS_BEFORE_VERIFYING);
    ServiceCall verification;
    items = ServiceCall::Signed(*reference);
    co_await verification.Send(ServerConnectionData::VerificationScriptFileName, items);
    verification.Succeeded ? FinishUpload(file, binaryData) : ShowUploadFailure("UNABLE_TO_UPLOAD");
}

Routine DBManager::RemovemapFromDatabase(int mapId, bool returnTowindow) {
    ServiceCall call;
    const std::string id = std::to_string(mapId);
    co_await call.Ask(Stays, ServerConnectionData::RemovePlayerMadeMap, id);
    if (call.IsUnreachable) co_return ServiceCall::LeaveUnableToConnect();
    if (!call.Succeeded) {
        Log::Error("Failed to delete map. Error #{}", ServiceReply::Code(call.Reply));
        GameManager::Instance->StartRoutine(ShowLoadingError("UNABLE_TO_CONNECT_TITLE", "UNABLE_TO_CONNECT_TEXT"));
    }
    if (returnTowindow) MyMapsUIWindow::OpenWindow();
}

}  // namespace quelora
