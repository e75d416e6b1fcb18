#include "editor/LevelEditorPlayer.h"
#include "editor/testplay/PlayEditSwapUI.h"
#include "finding/camera/CameraMovement.h"
#include "frame/GameManager.h"
#include "frame/common/Term.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/LevelEditorSaveLoad.h"
#include "maps/ObjectivesSaveLoad.h"
#include "maps/records/RecordEnvelope.h"
#include "platform/base/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "services/analytics/QueloraAnalytics.h"

namespace quelora {
namespace {

/// The path of a map's file without its extension. A name may not lead out of the folder.
Result<std::string> StemOf(const std::string& folderLocation, const std::string& levelName) {
    std::string stem = folderLocation + "/" + levelName;
    if (folderLocation.empty() || !Files::IsPlainName(levelName)) {
        return Failure("File name is not allowed: " + stem + LevelEditorSaveLoad::NEW_FILE_EXTENSION);
    }
    return stem;
}

Result<SaveInfo> ReadMapFile(const std::string& stem) {
    std::string path = stem + LevelEditorSaveLoad::NEW_FILE_EXTENSION;
    if (!Files::Exists(path)) path = stem + LevelEditorSaveLoad::OLD_FILE_EXTENSION;
    if (!Files::Exists(path)) return Failure("File not found: " + path);
    return Files::Read(path).and_then(RecordEnvelope::Decode<SaveInfo>);
}

Result<> WriteMapFile(const std::string& stem, SaveInfo map) {
    // What could not be loaded again must not replace what can.
    if (auto valid = map.Validate(); !valid) return valid;
    return Files::Write(stem + LevelEditorSaveLoad::NEW_FILE_EXTENSION, RecordEnvelope::Encode(std::move(map)));
}

/// The old file goes first: left alone, it would come back as the map.
Result<> DeleteMapFiles(const std::string& stem) {
    if (auto deleted = Files::Delete(stem + LevelEditorSaveLoad::OLD_FILE_EXTENSION); !deleted) return deleted;
    return Files::Delete(stem + LevelEditorSaveLoad::NEW_FILE_EXTENSION);
}

void MakeCurrent(const std::string& folderLocation, const std::string& levelName) {
    if (!GameManager::Instance) return;
    GameManager::Instance->CurrentLevelName = levelName;
    GameManager::Instance->FolderLocation = folderLocation;
}

/// The map in the editor may never have been saved, so a file that cannot be read must not cost it: the author is
/// taken back to it as the load window's way back does, with its name and its history.
void ReturnToOpenMap(const std::string& reason) {
    Log::Error("{}", reason);
    LoadingScreenUIWindow::CloseIfOpen();
    GameManager::Instance->ShowEditorUI();
    GameManager::CreateErrorWindow(nullptr, "FAILED_TO_LOAD_ERROR_TEXT", "FAILED_TO_LOAD_ERROR_TITLE");
}

}  // namespace

std::string LevelEditorSaveLoad::MapsFolder() {
    return DataFolder::Path() + "/SaveFiles/Maps";
}

Result<> LevelEditorSaveLoad::SaveLevel(const std::string& folderLocation, const std::string& levelName) {
    auto saved = StemOf(folderLocation, levelName).and_then([&](const std::string& stem) {
        return WriteMapFile(stem, CollectMap(levelName, false));
    });
    if (!saved) {
        Log::Error("{}", saved.error());
        GameManager::CreateErrorWindow({}, "UNABLE_TO_SAVE_MAP_WRITE_FAIL_TEXT", "ERROR_TITLE_TEXT");
    } else if (levelName != AUTO_SAVE_NAME) {
        MakeCurrent(folderLocation, levelName);
    }
    return saved;
}

Result<> LevelEditorSaveLoad::StorePublishedMap(const std::string& folderLocation, const std::string& levelName,
                                                const std::string& text) {
    return StemOf(folderLocation, levelName).and_then([&](const std::string& stem) {
        return Files::Write(stem + NEW_FILE_EXTENSION, text);
    });
}

Result<> LevelEditorSaveLoad::DeleteSaveFile(const std::string& folderLocation, const std::string& levelName) {
    auto deleted = StemOf(folderLocation, levelName).and_then(DeleteMapFiles);
    if (!deleted) Log::Error("{}", deleted.error());
    return deleted;
}

Routine LevelEditorSaveLoad::LoadLocalMap(std::string loadingTerm, std::string folderLocation, std::string levelName,
                                          bool isPlayed, bool& loaded) {
    LoadingScreenUIWindow::OpenWindow(Term(loadingTerm), false);
    co_await NextFrame();

    auto map = StemOf(folderLocation, levelName).and_then(ReadMapFile);
    loaded = map.has_value();
    // From the editor's start menu there is no map to lose; the way back to the main menu also closes the play/edit
    // switch.
    if (!loaded) co_return GameManager::IsInMainMenu ? ReportLoadFailure(map.error()) : ReturnToOpenMap(map.error());

    // Not before, so that a map that cannot be read leaves the view and a test play alone. A test play that ended in
    // the main menu would set the walkers off as the map loads.
    GameManager::Instance->IsPlaying = isPlayed;
    CameraMovement::Instance->SetCameraPosition(Vec2(0), true);
    GameManager::Instance->CanSaveRemote = !map->HasBeenUploadedToServer;
    co_await ReplaceMap(std::move(*map), true);
    MakeCurrent(folderLocation, levelName);
    LevelEditorPlayer::CollectCurrentObjects();
}

Routine LevelEditorSaveLoad::LoadLevel(std::string folderLocation, std::string levelName) {
    bool loaded = false;
    co_await LoadLocalMap("LOADING_LEVEL_EDITOR", folderLocation, levelName, false, loaded);
    if (!loaded) co_return;

    GameManager::Instance->CurrentLevelData = nullptr;
    GameManager::Instance->OpenEditorMode();
    QueloraAnalytics::Instance->RestartEditor();
}

Routine LevelEditorSaveLoad::LoadLevelPlayMode(std::shared_ptr<const LevelData> levelData, std::string folderLocation,
                                               std::string levelName) {
    bool loaded = false;
    co_await LoadLocalMap("LOADING_LEVEL_EDITOR_PLAY_MODE", folderLocation, levelName, true, loaded);
    if (!loaded) co_return;

    ObjectivesSaveLoad::ClearCurrentLevelProgress(levelName);
    co_await GameManager::Instance->StartPlayMode(levelData, levelName, false);
    PlayEditSwapUI::OpenWindow();
    QueloraAnalytics::Instance->RestartEditor();
}

}  // namespace quelora
