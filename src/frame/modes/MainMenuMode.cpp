/*
 * Returns the game to the main menu and sets up the scene behind it. What belongs to the map and
 * to the online windows is taken down first; then the menu's scene is loaded by a routine, and the
 * camera, the animations and the music are set. The steps share the game manager's flags, which
 * the sound manager reads when it chooses a tune.
 */
#include "editor/LevelEditorPlayer.h"
#include "editor/testplay/PlayEditSwapUI.h"
#include "finding/bar/ObjectiveUI.h"
#include "finding/camera/CameraMovement.h"
#include "finding/camera/DrawingCanvas.h"
#include "finding/characters/AnimationHandler.h"
#include "finding/objectives/ObjectiveManager.h"
#include "frame/GameManager.h"
#include "frame/common/MapNameDisplay.h"
#include "frame/menus/IngamePauseUIWindow.h"
#include "frame/menus/MainMenuUIWindow.h"
#include "frame/sound/SoundManager.h"
#include "maps/LevelEditorSaveLoad.h"
#include "maps/UniqueIdentificationComponent.h"
#include "online/DBManager.h"
#include "online/windows/EditorLevelSelectionUIWindow.h"
#include "online/windows/MyMapsUIWindow.h"
#include "online/windows/VotingUIWindow.h"
#include "platform/render/Camera.h"

namespace quelora {
namespace {
constexpr Vec2 MENU_CAMERA_POSITION{-3.0276f, -2.726f};
constexpr float MENU_CAMERA_SIZE = 5.5f;
}  // namespace

void GameManager::ToggleMainMenu() {
    LevelEditorPlayer::DeselectAll();
    ObjectiveUI::CloseIfOpen();
    MapNameDisplay::CloseIfOpen();
    IngamePauseUIWindow::CloseIfOpen();
    if (ObjectiveManager::Instance) ObjectiveManager::Instance->Object().Destroy();
    PlayEditSwapUI::CloseIfOpen();
    MyMapsUIWindow::CloseIfOpen();
    EditorLevelSelectionUIWindow::CloseIfOpen();
    VotingUIWindow::Dismiss();
    DBManager::CurrentMapInfo.reset();
    // The first argument is false because the menu is opened right after this call.
    StartMainMenuScene(false, true);
    MainMenuUIWindow::OpenWindow();
}

void GameManager::StartMainMenuScene(bool openMainmenu, bool closeLoadingScreen) {
    // Made on first use and kept, so later returns to the menu find the same canvas.
    if (!CanvasPanel) {
        CanvasPanel = Template("UI/UIUtilities/DrawingCanvasLarge").Instantiate()->GetComponent<DrawingCanvas>();
    }
    CanvasPanel->ToggleGrid(false);
    StartRoutine(LevelEditorSaveLoad::LoadMainMenuScene(closeLoadingScreen, true));
    if (openMainmenu) MainMenuUIWindow::OpenWindow();
    // Must come before the scene is presented: the choice of music reads this flag and would
    // otherwise settle on the editor's or the game's tunes.
    IsInMainMenu = true;
    PresentMainMenuScene();
}

void GameManager::PresentMainMenuScene() {
    CameraMovement::Instance->SetCameraPosition(MENU_CAMERA_POSITION, true);
    Camera::Main()->OrthographicSize = MENU_CAMERA_SIZE;
    // Reaches only the objects that are registered at the moment of the call. Those without an
    // AnimationHandler are passed over.
    for (const auto& placed : UniqueIdentificationComponent::AllUniqueObjects) {
        if (auto* animation = placed->GetComponent<AnimationHandler>()) animation->SetRandomAnimStartTime();
    }
    if (SoundManager::Instance) SoundManager::Instance->PlayBackgroundMusic(false);
}

}  // namespace quelora
