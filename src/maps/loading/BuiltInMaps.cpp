/*
 * Loads the maps that ship as resources: a story's map by folder and file name, or a random one
 * for the main menu. Both routes read and decode the whole map before `ReplaceMap` clears the
 * scene. They differ on failure: the story route hands the error to `ReportLoadFailure`, while the
 * menu route tries another file and in the end makes do with an empty map.
 */
#include "finding/camera/DrawingCanvas.h"
#include "frame/GameManager.h"
#include "frame/common/Term.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/LevelData.h"
#include "maps/LevelEditorSaveLoad.h"
#include "maps/OptionsSaveLoad.h"
#include "maps/records/RecordEnvelope.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/storage/Resources.h"

namespace quelora {
namespace {

const std::string BUILT_IN_MAPS = "SaveLoad/SaveFiles/";

void RememberAsLastPlayed(const LevelData& story, const std::string& fileName) {
    const auto index = story.IndexOfFile(fileName);
    // A file outside the story leaves the options untouched; otherwise the new index replaces the
    // story's earlier one and is saved at once.
    if (!index) return;
    OptionsSaveLoad::Options.LastPlayedInLevelData[story.Name] = static_cast<int>(*index);
    OptionsSaveLoad::SaveOptions();
}

/// This cannot take the loaders' way out of a failure, because that way leads here.
SaveInfo PickMainMenuMap() {
    auto untried = Resources::List(BUILT_IN_MAPS + "MainMenuMaps", ".txt");
    // Each failed pick leaves the list, so the loop ends after at most one try per file.
    while (!untried.empty()) {
        const auto pick = untried.begin() + static_cast<std::ptrdiff_t>(Random::Index(untried.size()));
        auto map = LevelEditorSaveLoad::ReadBuiltInMap(*pick);
        if (map) return std::move(*map);
        Log::Error("The main-menu map {} cannot be read: {}", *pick, map.error());
        untried.erase(pick);
    }
    // With no readable map a default `SaveInfo` goes on to `ReplaceMap`, which still clears the
    // old scene.
    return {};
}

}  // namespace

std::string LevelEditorSaveLoad::BuiltInMapPath(const std::string& folder, const std::string& fileName) {
    return BUILT_IN_MAPS + folder + "/" + fileName;
}

Result<SaveInfo> LevelEditorSaveLoad::ReadBuiltInMap(const std::string& resourcePath) {
    const auto text = Resources::LoadText(resourcePath);
    if (!text) return Failure("there is no map " + resourcePath);
    return RecordEnvelope::Decode<SaveInfo>(*text);
}

Routine LevelEditorSaveLoad::LoadPremadeGame(std::string folderLocation, std::shared_ptr<const LevelData> levelData,
                                             std::string levelName, bool openPlaymode) {
    auto map = ReadBuiltInMap(BuiltInMapPath(folderLocation, levelName));
    if (!map) co_return ReportLoadFailure(map.error());

    // The loading screen stays open here so that it also covers the start of play mode.
    co_await ReplaceMap(std::move(*map), false);
    if (openPlaymode) co_await GameManager::Instance->StartPlayMode(levelData, levelName, false);
    LoadingScreenUIWindow::CloseIfOpen();
    if (levelData) RememberAsLastPlayed(*levelData, levelName);
}

Routine LevelEditorSaveLoad::LoadMainMenuScene(bool closeLoadingScreenMidProcess, bool closeLoadingScreenAfter) {
    LoadingMainMenuScene = true;
    LoadingScreenUIWindow::OpenWindow(Term("LOADING_MAIN_MENU"), false);
    const Ref<GameManager> game = GameManager::Instance;
    game->CanvasPanel->SetPlayField();

    SaveInfo map = PickMainMenuMap();
    // `ReplaceMap` sets this colour too, but only once the objects are placed; set here, it is
    // there while they load.
    game->CanvasPanel->ChangeColorPlay(game->BackgroundColor(static_cast<TimePeriodeColor>(map.TimePeriodColor)));
    co_await ReplaceMap(std::move(map), closeLoadingScreenMidProcess);

    GameManager::IsInMainMenu = true;
    game->CanvasPanel->SetPlayField();
    if (closeLoadingScreenAfter) LoadingScreenUIWindow::CloseIfOpen();
    LoadingMainMenuScene = false;
}

}  // namespace quelora
