/*
 * Decides what a request to go back does. A table of windows is searched in a fixed order, and the
 * first open one determines the action; if none is open, the pause menu opens. Some rows do
 * nothing on purpose, which leaves their window in place and still ends the search. Resuming
 * chooses from the game's flags which windows return, and closing everything uses a separate list
 * that does not consult the table.
 */
#include "editor/LevelEditorPlayer.h"
#include "editor/menus/CreateLevelUIWindow.h"
#include "editor/menus/EditorTutorialWindow.h"
#include "editor/menus/LevelEditorMenuWindow.h"
#include "editor/testplay/PlayEditSwapUI.h"
#include "editor/window/LevelBuilderUIWindow.h"
#include "finding/bar/ObjectiveUI.h"
#include "finding/selection/MapSelectionUIWindow.h"
#include "finding/selection/StorySelectionUIWindow.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "frame/menus/IngamePauseUIWindow.h"
#include "frame/menus/MainMenuUIWindow.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/windows/LoadUIWindow.h"
#include "maps/windows/SaveUIWindow.h"
#include "online/windows/EditorLevelSelectionUIWindow.h"
#include "online/windows/IOSUsernameSignupUIWindow.h"
#include "online/windows/MapInformationUIWindow.h"
#include "online/windows/MyMapsUIWindow.h"
#include "online/windows/OnlineMenuUIWindow.h"
#include "online/windows/RemoteSaveUIWindow.h"
#include "online/windows/SignInMenu.h"
#include "online/windows/VotingUIWindow.h"
#include "services/options/GeneralControllerUIWindow.h"
#include "services/options/GeneralOptionsUIWindow.h"
#include "services/options/KeybindingOptionsUIWindow.h"
#include "services/options/SoundOptionsUIWindow.h"
#include "services/options/VideoOptionsUIWindow.h"
#include "services/windows/CreditsUIWindow.h"
#include "services/windows/PrivacyPolicyUIWindow.h"

namespace quelora {
namespace {

/// One row of the table: whether its window is open, and what going back does then.
struct BackRow {
    // Plain function pointers, so a lambda in the table must not capture anything.
    bool (*IsOpen)();
    void (*GoBack)();
};

// For windows whose way back is fixed: leaving SaveUIWindow, for example, closes it and opens
// LevelBuilderUIWindow.
template <class Window, class Parent>
void CloseAndOpen() {
    Window::CloseIfOpen();
    Parent::OpenWindow();
}

// The window itself knows where it leads back to. The pointer is not checked, so this relies on
// the row's IsOpen having just returned true.
template <class Window>
void LeaveOptions() {
    Window::ActiveUIWindow->GoBack();
}

// Matching a row with this action also keeps the pause menu from opening over the window.
void Stay() {}

void Resume() {
    IngamePauseUIWindow::CloseIfOpen();
    GameManager::Instance->ResumeFromPause();
}

// Nothing here remembers which of these windows was open. ResumeFromPause works that out again
// from IsInPlayMode and IsPlaying.
void Pause() {
    IngamePauseUIWindow::OpenWindow();
    LevelBuilderUIWindow::CloseIfOpen();
    ObjectiveUI::CloseIfOpen();
    PlayEditSwapUI::CloseIfOpen();
}

// The first row whose window is open decides.
constexpr BackRow BACK_TABLE[] = {
    {[] { return GameManager::ErrorWindow || GameManager::ConfirmationWindow; }, Stay},
    {VotingUIWindow::IsOpen, Stay},
    {IOSUsernameSignupUIWindow::IsOpen, Stay},
    {LoadingScreenUIWindow::IsOpen, Stay},
    {MainMenuUIWindow::IsOpen, Stay},
    {RemoteSaveUIWindow::IsOpen, Stay},
    {CreditsUIWindow::IsOpen, [] { CreditsUIWindow::CloseIfOpen(); }},
    {EditorTutorialWindow::IsOpen, [] { EditorTutorialWindow::CloseIfOpen(); }},
    {LoadUIWindow::IsOpen, LoadUIWindow::GoBack},
    {LevelEditorMenuWindow::IsOpen, CloseAndOpen<LevelEditorMenuWindow, MainMenuUIWindow>},
    {SaveUIWindow::IsOpen, CloseAndOpen<SaveUIWindow, LevelBuilderUIWindow>},
    {GeneralOptionsUIWindow::IsOpen, LeaveOptions<GeneralOptionsUIWindow>},
    {VideoOptionsUIWindow::IsOpen, LeaveOptions<VideoOptionsUIWindow>},
    {SoundOptionsUIWindow::IsOpen, LeaveOptions<SoundOptionsUIWindow>},
    {OnlineMenuUIWindow::IsOpen, Stay},
    {StorySelectionUIWindow::IsOpen, CloseAndOpen<StorySelectionUIWindow, MainMenuUIWindow>},
    // These two read the key themselves.
    {MyMapsUIWindow::IsOpen, Stay},
    {EditorLevelSelectionUIWindow::IsOpen, Stay},
    {KeybindingOptionsUIWindow::IsOpen, [] { KeybindingOptionsUIWindow::CloseIfOpen(); }},
    {GeneralControllerUIWindow::IsOpen, GeneralControllerUIWindow::GoBack},
    {MapSelectionUIWindow::IsOpen, [] { MapSelectionUIWindow::ActiveUIWindow->OnBackButtonClicked(); }},
    {CreateLevelUIWindow::IsOpen, Stay},
    {IngamePauseUIWindow::IsOpen, Resume},
};

// The fold over the comma operator runs from left to right, so the order of the template arguments
// is the order of closing.
template <class... Windows>
void CloseEach() {
    (Windows::CloseIfOpen(), ...);
}

}  // namespace

void GameManager::ToggleIngamePauseUIWindow() {
    PlayerInput::StartMenuBehaviorController = true;
    // The order counts when several windows are open. With an error window over the pause menu,
    // the first row matches and the pause menu stays; without it, the search reaches the pause
    // menu's row and play resumes.
    for (const BackRow& row : BACK_TABLE) {
        if (row.IsOpen()) return row.GoBack();
    }
    Pause();
}

// Tells three cases apart: play mode needs only its objective bar, the editor gets its own windows
// back, and a test play from the editor gets the bar and the swap window.
void GameManager::ResumeFromPause() {
    if (IsInPlayMode) return ObjectiveUI::CreateUI();
    if (!IsPlaying) return ShowEditorUI();
    LevelEditorPlayer::ClearSelection(nullptr);
    // The first argument keeps the progress: the bar is rebuilt, but the map is not started
    // afresh.
    StartRoutine(OpenObjectiveUI(false, true));
    PlayEditSwapUI::OpenWindow();
}

void GameManager::OpenMenu() {
    // The request goes out as an input event, so without an input component there is nothing to
    // raise it on.
    if (!PlayerInputComponent) return;
    (CurrentMode == CurrentState::MainMenu ? PlayerInputComponent->OpenMenu : PlayerInputComponent->OpenPauseMenu)
        .Raise();
}

// A new window that should vanish here must be added by hand. The loading screen, the objective
// bar and the swap window are not in the list.
void GameManager::CloseAllWindows() {
    // The key bindings go before the general options, which closing them opens.
    CloseEach<CreateLevelUIWindow, EditorLevelSelectionUIWindow, EditorTutorialWindow, KeybindingOptionsUIWindow,
              GeneralControllerUIWindow, GeneralOptionsUIWindow, IngamePauseUIWindow, LevelBuilderUIWindow,
              LevelEditorMenuWindow, LoadUIWindow, MainMenuUIWindow, MapInformationUIWindow, MapSelectionUIWindow,
              MyMapsUIWindow, OnlineMenuUIWindow, PrivacyPolicyUIWindow, RemoteSaveUIWindow, SaveUIWindow, SignInMenu,
              SoundOptionsUIWindow, VideoOptionsUIWindow, VotingUIWindow>();
}

}  // namespace quelora
