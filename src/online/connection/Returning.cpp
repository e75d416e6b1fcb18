// How `DBManager` leads from an online map back to the list that it was picked from.

#include "finding/bar/ObjectiveUI.h"
#include "finding/camera/DrawingCanvas.h"
#include "finding/objectives/ObjectiveManager.h"
#include "frame/GameManager.h"
#include "frame/common/MapNameDisplay.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/LevelEditorSaveLoad.h"
#include "online/DBManager.h"
#include "online/windows/EditorLevelSelectionUIWindow.h"
#include "online/windows/MyMapsUIWindow.h"

namespace quelora {
namespace {

constexpr float PROGRESS_BEFORE_CONNECTING = 0.9f;
constexpr int FRAMES_BEFORE_SIGNING_IN = 15;

// Both ways back share these steps and differ in openList alone. It is called late, once the menu
// scene is loaded and the second sign-in has ended, so the list opens on the newest answers.
Routine GoBack(Action openList) {
    GameManager& game = *GameManager::Instance;
    GameManager::IsInMenu = false;
    ObjectiveUI::CloseIfOpen();
    MapNameDisplay::CloseIfOpen();
    if (ObjectiveManager::Instance) ObjectiveManager::Instance->Object().Destroy();

    game.CanvasPanel->ToggleGrid(false);
    co_await LevelEditorSaveLoad::LoadMainMenuScene(false, false);
    GameManager::PresentMainMenuScene();
    LoadingScreenUIWindow::SetProgress(PROGRESS_BEFORE_CONNECTING);

    // This signs in by itself just when the player was not connected before; for one who still is,
    // it merely checks the connection, and the played and completed lists would stay old.
    co_await game.ConnectOnline();
    co_await Frames(FRAMES_BEFORE_SIGNING_IN);
    // Once more, for the service's latest word on what the player has played and completed.
    co_await DBManager::SigninPlayer(false);

    openList();
    GameManager::IsInMainMenu = true;
    GameManager::CurrentMode = CurrentState::MainMenu;
    // The online map is still set while the menu scene loads, so code that runs during the load,
    // such as TranslateHints, has to look at the loading flag as well.
    DBManager::CurrentMapInfo.reset();
    co_await NextFrame();
}

}  // namespace

Routine DBManager::GoBackToOnlineMaps() {
    return GoBack(EditorLevelSelectionUIWindow::OpenWindow);
}

Routine DBManager::GoBackToMyMaps() {
    return GoBack(MyMapsUIWindow::OpenWindow);
}

Routine DBManager::LikeGameAndReturnToMenu() {
    co_await AddLikesToMap();
    // Cleared after the wait, so this routine leaves the map set while the vote is on its way.
    CurrentMapInfo.reset();
}

Routine DBManager::DislikeGameAndReturnToMenu() {
    co_await AddDislikesToMap();
    CurrentMapInfo.reset();
}

}  // namespace quelora
