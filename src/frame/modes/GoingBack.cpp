#include "editor/LevelEditorPlayer.h"
#include "editor/menus/CreateLevelUIWindow.h"
#include "editor/menus/EditorTutorialWindow.h"
#include "editor/menus/LevelEditorMenuWindow.h"
#include "editor/testplay/PlayEditSwapUI.h"
#include "editor/window/LevelBuilderUIWindow.h"
#include "finding/ObjectiveUI.h"
#include "finding/selection/MapSelectionUIWindow.h"
#include "finding/selection/StorySelectionUIWindow.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "frame/menus/IngamePauseUIWindow.h"
#include "frame/menus/MainMenuUIWindow.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/windows/LoadUIWindow.h"
#include "maps/windows/SaveUIWindow.h"

namespace quelora {
namespace {

/// One row of the table: whether its window is open, and what going back does then.
struct BackRow {
    bool (*IsOpen)();
    void (*GoBack)();
};

template <class Window, class Parent>
void CloseAndOpen() {
    Window::CloseIfOpen();
    Parent::OpenWindow();
}

void Stay() {}

void Resume() {
    IngamePauseUIWindow::CloseIfOpen();
    GameManager::Instance->ResumeFromPause();
}

void Pause() {
    IngamePauseUIWindow::OpenWindow();
    LevelBuilderUIWindow::CloseIfOpen();
    ObjectiveUI::CloseIfOpen();
    PlayEditSwapUI::CloseIfOpen();
}

// The first row whose window is open decides.
constexpr BackRow BACK_TABLE[] = {
    {[] { return GameManager::ErrorWindow || GameManager::ConfirmationWindow; }, Stay},
    // LATER(online): the voting window and the user-name window stay
    {LoadingScreenUIWindow::IsOpen, Stay},
    {MainMenuUIWindow::IsOpen, Stay},
    // LATER(online): the publish window stays
    // LATER(services): credits
    {EditorTutorialWindow::IsOpen, [] { EditorTutorialWindow::CloseIfOpen(); }},
    {LoadUIWindow::IsOpen, LoadUIWindow::GoBack},
    {LevelEditorMenuWindow::IsOpen, CloseAndOpen<LevelEditorMenuWindow, MainMenuUIWindow>},
    {SaveUIWindow::IsOpen, CloseAndOpen<SaveUIWindow, LevelBuilderUIWindow>},
    // LATER(services): general, video and sound options
    // LATER(online): the online menu stays
    {StorySelectionUIWindow::IsOpen, CloseAndOpen<StorySelectionUIWindow, MainMenuUIWindow>},
    // LATER(online): my maps and the map browser stay
    // LATER(services): key binding, controller layout
    {MapSelectionUIWindow::IsOpen, [] { MapSelectionUIWindow::ActiveUIWindow->OnBackButtonClicked(); }},
    {CreateLevelUIWindow::IsOpen, Stay},
    {IngamePauseUIWindow::IsOpen, Resume},
};

template <class... Windows>
void CloseEach() {
    (Windows::CloseIfOpen(), ...);
}

}  // namespace

void GameManager::ToggleIngamePauseUIWindow() {
    PlayerInput::StartMenuBehaviorController = true;
    for (const BackRow& row : BACK_TABLE) {
        if (row.IsOpen()) return row.GoBack();
    }
    Pause();
}

void GameManager::ResumeFromPause() {
    if (IsInPlayMode) return ObjectiveUI::CreateUI();
    if (!IsPlaying) return ShowEditorUI();
    LevelEditorPlayer::ClearSelection(nullptr);
    StartRoutine(OpenObjectiveUI(false, true));
    PlayEditSwapUI::OpenWindow();
}

void GameManager::OpenMenu() {
    if (!PlayerInputComponent) return;
    (CurrentMode == CurrentState::MainMenu ? PlayerInputComponent->OpenMenu : PlayerInputComponent->OpenPauseMenu)
        .Raise();
}

void GameManager::CloseAllWindows() {
    // LATER(online), LATER(services): add your windows, in alphabetical order
    CloseEach<CreateLevelUIWindow, EditorTutorialWindow, IngamePauseUIWindow, LevelBuilderUIWindow,
              LevelEditorMenuWindow, LoadUIWindow, MainMenuUIWindow, MapSelectionUIWindow, SaveUIWindow>();
}

}  // namespace quelora
