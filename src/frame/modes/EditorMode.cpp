/*
 * Takes the game into the map editor. For a new map, the state of the former one is reset first,
 * then a routine clears the play area under a loading screen, opens the editor and runs the bar to
 * its end. Swapping the windows is a step of its own, because resuming from the pause menu needs
 * only that.
 */
#include "editor/LevelEditorPlayer.h"
#include "editor/objects/SelectedObject.h"
#include "editor/window/LevelBuilderUIWindow.h"
#include "finding/bar/ObjectiveUI.h"
#include "frame/GameManager.h"
#include "frame/common/Term.h"
#include "frame/menus/MainMenuUIWindow.h"
#include "frame/sound/SoundManager.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/LevelEditorSaveLoad.h"
#include "services/analytics/QueloraAnalytics.h"

namespace quelora {
namespace {
constexpr int NEW_MAP_FRAMES = 60;
}

void GameManager::OpenEditorMode() {
    ClearRedoUndo();
    IsInMainMenu = false;
    // Or the editor would show the name of the story map that was played last.
    CurrentLevelNameTranslated.clear();
    ShowEditorUI();
    EditorPlayer->StartCreationMode();
}

void GameManager::ShowEditorUI() {
    ObjectiveUI::CloseIfOpen();
    MainMenuUIWindow::CloseIfOpen();
    LevelBuilderUIWindow::OpenWindow();
}

void GameManager::StartNewMap() {
    QueloraAnalytics::Instance->RestartEditor();
    CanSaveRemote = true;
    CurrentLevelName.clear();
    FolderLocation.clear();
    CurrentLevelData = nullptr;
    SelectedObject::CurrentObjectCount = 0;
    ResetAutoSaveTimer();
    StartRoutine(StartEditorMode());
}

Routine GameManager::StartEditorMode() {
    LoadingScreenUIWindow::OpenWindow(Term("LOADING_OPENING_EDITOR"), false);
    IsInMainMenu = false;
    // The editor opens only after the clearing has ended.
    co_await LevelEditorSaveLoad::ClearPlayAreaOverTime();
    OpenEditorMode();

    // Clearing filled the first half of the bar; there is nothing to place in the second.
    for (int frame = 0; frame < NEW_MAP_FRAMES; ++frame) {
        // Frame 0 gives 0.5, frame 30 gives 0.75 and frame 59 about 0.99. Without the cast the
        // integer division would give 0 on each frame and the bar would stand still.
        LoadingScreenUIWindow::SetProgress(Lerp(0.5f, 1.0f, static_cast<float>(frame) / NEW_MAP_FRAMES));
        co_await NextFrame();
    }
    LoadingScreenUIWindow::CloseIfOpen();
    if (SoundManager::Instance) SoundManager::Instance->PlayBackgroundMusic(false);
    LevelEditorPlayer::CollectCurrentObjects();
}

void GameManager::ClearRedoUndo() {
    LevelEditorPlayer::ClearHistory();
}

}  // namespace quelora
