/*
 * Starts maps for play, restarts them and moves on to the next one of a story. StartPlayMode makes
 * a session out of the map in the play area: it sets the map's data and name, spawns the objective
 * manager, shows the bar and closes the menu and editor windows. A restart puts the placed objects
 * back and then comes to the same method through OpenObjectiveUI. The current level data and name
 * tie the steps together, since the next map is found from them.
 */
#include "editor/LevelEditorPlayer.h"
#include "editor/testplay/PlayEditSwapUI.h"
#include "editor/window/LevelBuilderUIWindow.h"
#include "finding/bar/ObjectiveUI.h"
#include "finding/camera/CameraMovement.h"
#include "finding/characters/AnimationHandler.h"
#include "finding/characters/CharacterMovebehaviour.h"
#include "finding/interaction/InteractableObject.h"
#include "finding/objectives/ObjectiveManager.h"
#include "frame/GameManager.h"
#include "frame/common/MapNameDisplay.h"
#include "frame/common/Term.h"
#include "frame/menus/MainMenuUIWindow.h"
#include "frame/sound/SoundManager.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/LevelData.h"
#include "maps/LevelEditorSaveLoad.h"
#include "maps/ObjectivesSaveLoad.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/base/Log.h"

namespace quelora {
namespace {
constexpr int FRAMES_FOR_THE_BAR_TO_SETTLE = 3;
}

// The data and the name are taken by value because a coroutine may go on after the caller's
// arguments are gone. It also lets OpenObjectiveUI pass in the very members that are set here.
Routine GameManager::StartPlayMode(std::shared_ptr<const LevelData> levelData, std::string mapName,
                                   bool comesFromEditMode) {
    LoadingScreenUIWindow::OpenWindow("Loading", false);
    IsInMainMenu = false;
    if (!comesFromEditMode) PlayEditSwapUI::CloseIfOpen();
    EditorPlayer->SetPlayMode();
    // The data must be in place before the name, because NameCurrentMap looks the file up in it.
    CurrentLevelData = std::move(levelData);
    NameCurrentMap(mapName);

    // Spawning comes first, as the next line already uses the instance.
    ObjectiveManager::Spawn();
    ObjectiveManager::Instance->Initialize();
    GetAmountOfCompletedObjectives(CurrentLevelData);
    ObjectiveUI::CreateUI();
    LevelBuilderUIWindow::CloseIfOpen();
    MainMenuUIWindow::CloseIfOpen();

    co_await Frames(FRAMES_FOR_THE_BAR_TO_SETTLE);
    LoadingScreenUIWindow::CloseIfOpen();
    // A loading screen that was new took the input on its first frame, after the bar had.
    if (ObjectiveUI::IsOpen()) CurrentMode = CurrentState::PlayMode;
    if (SoundManager::Instance) SoundManager::Instance->PlayBackgroundMusic(false);
}

// In play mode a name that matches a file of the story is replaced by that map's display name and
// gets a translation. In the other cases the name stays as given and the translation stays empty.
void GameManager::NameCurrentMap(const std::string& mapName) {
    CurrentLevelName = mapName;
    CurrentLevelNameTranslated.clear();
    const auto index = IsInPlayMode && CurrentLevelData ? CurrentLevelData->IndexOfFile(mapName) : std::nullopt;
    if (!index) return;

    const auto& map = CurrentLevelData->LevelCollection[*index];
    CurrentLevelName = map.DisplayName;
    CurrentLevelNameTranslated = Term(map.TranslationKey);
}

// Looks the map up by its display name, not by its file. An empty translation means that there is
// none to renew, so it is left empty.
void GameManager::TranslateMapName() {
    const auto index = CurrentLevelData ? CurrentLevelData->IndexOf(CurrentLevelName) : std::nullopt;
    if (!index || CurrentLevelNameTranslated.empty()) return;
    CurrentLevelNameTranslated = Term(CurrentLevelData->LevelCollection[*index].TranslationKey);
    if (MapNameDisplay::IsOpen()) MapNameDisplay::ActiveUIWindow->UpdateMapName();
}

// Differs from StartPlayMode in one letter's case. This one first clears the selection and resets
// what is already placed.
Routine GameManager::StartPlaymode(bool openObjectiveUI) {
    LevelEditorPlayer::ClearSelection(nullptr);
    // An open swap window marks a test play from the editor. ResumeFromPause later reads the flag
    // to tell it from editing.
    if (PlayEditSwapUI::IsOpen()) IsPlaying = true;
    ResetPlacedObjects();
    co_await OpenObjectiveUI(true, openObjectiveUI);
}

void GameManager::ResetPlacedObjects() {
    for (const auto& character : CharacterMovebehaviour::Characters) character->ResetToInitialLocation();
    for (const auto& placed : UniqueIdentificationComponent::AllUniqueObjects) {
        if (auto* interactable = placed->GetComponent<InteractableObject>()) interactable->ResetToStart();
        if (auto* animation = placed->GetComponent<AnimationHandler>()) animation->ResetAnimation();
    }
}

// A fresh load runs StartPlayMode to its end, which already makes a bar. In both cases the bar is
// then closed, and it is made anew a frame later only if openUI is set.
Routine GameManager::OpenObjectiveUI(bool isFreshLoad, bool openUI) {
    if (isFreshLoad) {
        ObjectivesSaveLoad::ClearCurrentLevelProgress(Instance->CurrentLevelName);
        // The last argument keeps the swap window open, which StartPlayMode would otherwise close.
        co_await Instance->StartPlayMode(Instance->CurrentLevelData, Instance->CurrentLevelName, true);
    }
    // The loading screen took the input when it opened; a new bar takes it back.
    ObjectiveUI::CloseIfOpen();
    co_await NextFrame();
    if (openUI) ObjectiveUI::CreateUI();
}

void GameManager::StartNextMap() {
    if (!CurrentLevelData) return Log::Warning("Attempted to start next map but no leveldata was set");

    const auto current = CurrentLevelData->IndexOf(CurrentLevelName);
    if (!current) return;
    // In a story of three maps, index 2 is the last, as 2 + 1 equals the size, and the game
    // returns to the main menu. Index 1 leads on to index 2.
    if (*current + 1 == CurrentLevelData->LevelCollection.size()) return ToggleMainMenu();
    StartStoryMap(CurrentLevelData, *current + 1);
}

void GameManager::StartStoryMap(const std::shared_ptr<const LevelData>& story, std::size_t index) {
    // An index outside the collection throws here, before a window opens or a flag changes.
    const auto& map = story->LevelCollection.at(index);
    LoadingScreenUIWindow::OpenWindow(Term("LOADING_TEXT") + " " + Term(map.TranslationKey), false);
    // Set before the load, since NameCurrentMap looks up a story map's display name only in play
    // mode.
    IsInPlayMode = true;
    IsInMenu = false;
    // Before the load, which sends the camera to the main menu's view if it fails.
    CameraMovement::Instance->SetCameraPosition(map.CameraStartLocation, true);
    StartRoutine(LevelEditorSaveLoad::LoadPremadeGame(GetFileInfo(map.FileName), story, map.FileName, true));
}

}  // namespace quelora
