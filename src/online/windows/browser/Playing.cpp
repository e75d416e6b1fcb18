/*
 * Turns a chosen entry into a running map. MapSelected stores the row, and StartGame starts its
 * map or, if that was completed, asks for confirmation first. After a yes, OpenMapDelayed clears
 * the old progress and waits some frames. CreateLevel then hands the loading to MapLists::Play and
 * closes the window.
 */
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "maps/ObjectivesSaveLoad.h"
#include "online/DBManager.h"
#include "online/OnlineMapDataSaveLoad.h"
#include "online/windows/EditorLevelSelectionUIWindow.h"
#include "online/windows/MapLists.h"
#include "platform/base/Time.h"
#include "platform/ui/controls/Button.h"

namespace quelora {
namespace {
constexpr int FRAMES_BEFORE_A_CLEAN_RESTART = 15;
}

void EditorLevelSelectionUIWindow::MapSelected(int i) {
    const std::shared_ptr<MapInfo> map = MapAt(i);
    if (!map) return;
    // With a controller the row is only remembered, and ReadGamepad starts it. Highlight and
    // double click are for the pointer.
    if (PlayerInput::UsingController) {
        _selectedMap = i;
        return;
    }
    // Checked before DisablePlayButton, which sets _selectedMap to -1 and would hide the second
    // click on the same row.
    if (i == _selectedMap && Time::Now() < _timeUntilDoubleClickExpires) return StartGame();

    DisablePlayButton();
    _selectedMap = i;
    SetButtonHighlightColor(*map->LinkedButton->GetComponent<Button>());
    _playButton->Interactable = true;
    _timeUntilDoubleClickExpires = Time::Now() + EXPIRE_TIME;
}

void EditorLevelSelectionUIWindow::DisablePlayButton() {
    _playButton->Interactable = false;
    if (const auto map = MapAt(_selectedMap)) SetButtonNormalColor(*map->LinkedButton->GetComponent<Button>());
    _selectedMap = -1;
}

void EditorLevelSelectionUIWindow::StartGame() {
    const std::shared_ptr<MapInfo> map = MapAt(_selectedMap);
    if (!map) return;
    if (!MapLists::HasCompleted(*map)) return CreateLevel(map);

    // The window may be gone by the time the player answers, so the callback tests its Ref before
    // using it.
    const auto restart = [window = Ref<EditorLevelSelectionUIWindow>(this)] {
        if (window) window->StartRoutine(window->OpenMapDelayed());
    };
    GameManager::CreateConfirmationWindow(restart, nullptr, "COMPLETED_TEXT", "COMPLETED_TITLE", false,
                                          "CLEAR_AND_PLAY", "CANCEL");
}

Routine EditorLevelSelectionUIWindow::OpenMapDelayed() {
    // Holding the map itself ensures that the one cleared is the one started, even if the choice
    // changes during the wait.
    const std::shared_ptr<MapInfo> map = MapAt(_selectedMap);
    if (!map) co_return;
    ObjectivesSaveLoad::ClearSpecificRemoteProgress(map->LevelName, map->MapId);
    co_await Frames(FRAMES_BEFORE_A_CLEAN_RESTART);
    CreateLevel(map);
}

void EditorLevelSelectionUIWindow::CreateLevel(std::shared_ptr<MapInfo> info) {
    // A downloaded map is loaded from this device even when the player is signed in.
    const bool isLocal = !IsSignedIn() || OnlineMapDataSaveLoad::FindDownloaded(info->MapId);
    MapLists::Play(info, isLocal ? DBManager::LoadDownloadedLevel(info) : DBManager::LoadRemoteLevel(info));
    Close();
}

void EditorLevelSelectionUIWindow::StartRandomLevel() {
    MapLists::Play(nullptr, DBManager::LoadRandomRemoteLevel());
    Close();
}

}  // namespace quelora
