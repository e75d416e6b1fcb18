/*
 * Offers the player's maps for loading, playing or deleting. Open finds the controls and fills the
 * list; a double click loads, while the buttons and ReadGamepad act on _chosenName, which the base
 * class keeps. Loading and playing both end in LeaveFor, which starts the routine on the
 * GameManager and closes this window.
 */
#include "maps/windows/LoadUIWindow.h"

#include "editor/menus/LevelEditorMenuWindow.h"
#include "editor/window/LevelBuilderUIWindow.h"
#include "frame/GameManager.h"
#include "frame/common/StaticFunctions.h"
#include "frame/input/PlayerInput.h"
#include "maps/LevelEditorSaveLoad.h"
#include "platform/input/InputPlayer.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/controls/ScrollView.h"

namespace quelora {

REGISTER_COMPONENT(LoadUIWindow);

void LoadUIWindow::Open() {
    UIWindow::Open();
    StaticFunctions::CreateFolder(LevelEditorSaveLoad::MapsFolder());
    _list = Child<ScrollView>("LoadScrollView");
    _buttons = {OnClick("LoadButton", [this] { LoadFile(); }), OnClick("PlayButton", [this] { PlayFile(); }),
                OnClick("DeleteButton", [this] { DeleteFile(); }), OnClick("BackButton", GoBack)};
    UpdateLoadValues();
}

// Being static, it has no window at hand, and closes through CloseIfOpen once the next window has
// been opened.
void LoadUIWindow::GoBack() {
    if (GameManager::IsInMainMenu) {
        LevelEditorMenuWindow::OpenWindow();
    } else {
        LevelBuilderUIWindow::OpenWindow();
    }
    CloseIfOpen();
}

void LoadUIWindow::UpdateLoadValues() {
    ListMaps(MapNames({".meta", ".dat"}), [this](const std::string& name) { OnLoadButtonClicked(name); });
    // ReadGamepad can only go back while no entry is selected, so the first one is. front() needs
    // a list that is not empty.
    if (!_entries.empty()) EventSystem::SetSelected(_entries.front().Get());
}

void LoadUIWindow::OnLoadButtonClicked(const std::string& fileName) {
    // With a gamepad the click is dropped before Choose runs, since ReadGamepad takes the choice
    // from the selection.
    if (!PlayerInput::UsingController && Choose(fileName)) LoadFile();
}

void LoadUIWindow::LoadFile() {
    if (!_chosenName.empty()) LeaveFor(LevelEditorSaveLoad::LoadLevel(LevelEditorSaveLoad::MapsFolder(), _chosenName));
}

void LoadUIWindow::PlayFile() {
    if (!_chosenName.empty()) {
        LeaveFor(LevelEditorSaveLoad::LoadLevelPlayMode(nullptr, LevelEditorSaveLoad::MapsFolder(), _chosenName));
    }
}

void LoadUIWindow::LeaveFor(Routine loader) {
    GameManager& game = *GameManager::Instance;
    game.ResetAutoSaveTimer();
    game.StartRoutine(std::move(loader));
    game.IsInPlayMode = false;
    GameManager::IsInMenu = false;
    Close();
}

void LoadUIWindow::DeleteFile() {
    // Cancelling needs no action, as nothing was switched off.
    DeleteChosen("CONFIRMATION_TEXT", nullptr, OpenWindow);
}

void LoadUIWindow::CloseAfterLoad() {
    GameManager::IsInMenu ? GameManager::Instance->ToggleMainMenu() : GameManager::Instance->OpenEditorMode();
    Close();
}

void LoadUIWindow::ReadGamepad() {
    const InputPlayer& actions = *GameManager::Instance->InputPlayer;
    // Going back comes first because it needs no entry. After that one frame carries out one
    // action, so Delete wins over Flip if both were pressed.
    if (actions.WasPressed("Deselect")) return GoBack();
    if (!ChooseSelectedEntry()) return;
    if (actions.WasPressed("Delete")) return DeleteFile();
    if (actions.WasPressed("Flip")) return LoadFile();
    if (actions.WasPressed("ClickAndDrag")) PlayFile();
}

}  // namespace quelora
