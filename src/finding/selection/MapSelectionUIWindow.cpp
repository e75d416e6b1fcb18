/*
 * Runs the map selection of one story, from opening to playing or clearing a map. `Open` hooks up
 * the buttons, restores the map chosen last and has the strip built; after that `OnFrame` moves
 * the marker and follows changes between mouse and gamepad. `MapToPlayIndex` and
 * `_mapSelectionList` together hold the selection, so code checks `HasSelection` before it reads
 * `Selection` where the list may be too short. Clearing progress goes through a dialog, then
 * rebuilds the strip or reopens the window, because fewer finds can lock maps again.
 */
#include "finding/selection/MapSelectionUIWindow.h"

#include "finding/selection/StorySelectionUIWindow.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "maps/LevelData.h"
#include "maps/ObjectivesSaveLoad.h"
#include "maps/OptionsSaveLoad.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/InputPlayer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "services/analytics/QueloraAnalytics.h"

namespace quelora {

REGISTER_COMPONENT(MapSelectionUIWindow);

namespace {
constexpr double DOUBLE_PRESS_SECONDS = 0.3;
}

Ref<MapSelectionUIWindow> MapSelectionUIWindow::OpenWindow(std::shared_ptr<const LevelData> levelData,
                                                           bool ComesFromPause) {
    const bool hasOwnTemplate = levelData && levelData->MapSelectionUIMobile;
    auto window = OpenFrom(hasOwnTemplate ? levelData->MapSelectionUIMobile : Template(WindowLocation));
    window->LinkedLevelData = std::move(levelData);
    window->ComesFromPauseWindow = ComesFromPause;
    return window;
}

void MapSelectionUIWindow::Describe(Fields& fields) {
    fields("NormalMaterial", NormalMaterial)("HighlightMaterial", HighlightMaterial)("Pointy", Pointy);
    fields("BackButton", BackButton)("PlayButton", PlayButton)("ResetMapButton", ResetMapButton);
    fields("ClearProgressButton", ClearProgressButton)("ViewportContent", ViewportContent)("ScrollView", ScrollView);
}

void MapSelectionUIWindow::Open() {
    UIWindow::Open();
    // `OnFrame` sets the sensitivity to 0 for the gamepad, so the template's value is kept here to
    // be restored.
    _startscrollSpeedMouseInput = ScrollView->Sensitivity;
    OnClick(BackButton, [this] { OnBackButtonClicked(); });
    // Only the back button is hooked up by now, so a window without a story can still be left.
    if (!LinkedLevelData) return Log::Warning("You did not link a levelData object to this mapSelection window");
    OnClick(PlayButton, [this] { OnPlayClicked(); });
    OnClick(ResetMapButton, [this] { ResetMap(); });
    OnClick(ClearProgressButton, [this] { ClearLocalLevelProgress(); });

    MapToPlayIndex = OptionsSaveLoad::Options.GetLastPlayedLevel(LinkedLevelData->Name);
    LinkDataToButtons();
    // The saved index can lie past the end of the list, for instance when the story has fewer maps
    // than buttons were linked for.
    if (!HasSelection()) {
        MapToPlayIndex = 0;
        return Log::Error("MapIndex larger than amount of maps: {}", MapToPlayIndex);
    }
    SelectNearestUnlockedMap();
    CheckInputForDisplay(true);
}

void MapSelectionUIWindow::OnFrame() {
    if (!HasSelection()) return;
    if (LinkedToObject) {
        Pointy->SetActive(true);
        Pointy->SetPosition(LinkedToObject->Position());
    }
    if (PlayerInput::UsingController) LerpToSelectedPosition();
    // With a gamepad the selection drives the strip, so scroll input must not pull against it.
    ScrollView->Sensitivity = PlayerInput::UsingController ? 0 : _startscrollSpeedMouseInput;
    CheckInputForDisplay(false);
}

void MapSelectionUIWindow::SelectNearestUnlockedMap() {
    // Resetting a map takes finds away, which can lock the map that was chosen last.
    int index = MapToPlayIndex;
    while (index > 0 && _mapSelectionList[index].IsLocked) --index;
    // With `start` true this neither counts as a first press nor is held back by an open dialog.
    // If maps 4 and 3 are locked and 2 is open, 2 is selected; map 0 is taken even when locked.
    OnButtonClicked(index, true);
    SetScrollPositionToSelection();
    Selection().LinkedButton->Select();
}

void MapSelectionUIWindow::OnButtonClicked(int i, bool start) {
    if (!start) {
        // Presses are ignored while a dialog is open, and until the next frame after its answer.
        if (!_canClick || GameManager::ErrorWindow || GameManager::ConfirmationWindow) return;
        // The second press must hit the same map within 0.3 seconds. A press on another map
        // restarts the wait for that one.
        if (i == _lastIndexPressed && Time::Now() < _doubleClickWaitTime) return OnPlayClicked();
        _lastIndexPressed = i;
        _doubleClickWaitTime = Time::Now() + DOUBLE_PRESS_SECONDS;
    }
    RememberMap(i);
    // The old name is restyled while `MapToPlayIndex` still points to it; the highlight needs the
    // new index.
    HidePreviousButton();
    MapToPlayIndex = i;
    HighlightSelection();
}

void MapSelectionUIWindow::RememberMap(int index) {
    OptionsSaveLoad::Options.LastPlayedInLevelData[LinkedLevelData->Name] = index;
    OptionsSaveLoad::SaveOptions();
}

void MapSelectionUIWindow::OnPlayClicked() {
    // The first map can be selected while locked, so the lock is checked here too.
    if (!HasSelection() || Selection().IsLocked) return;
    QueloraAnalytics::Instance->PlayStoryMap();
    RememberMap(MapToPlayIndex);
    // Without a file to load, the window stays open.
    if (GameManager::GetFileInfo(Selection().FileName).empty()) return;
    GameManager::Instance->StartStoryMap(LinkedLevelData, MapToPlayIndex);
    Close();
}

void MapSelectionUIWindow::ResetMap() {
    if (!HasSelection()) return;
    OptionsSaveLoad::Options.LastPlayedInLevelData[LinkedLevelData->Name] = MapToPlayIndex;
    const std::string& progressKey = LinkedLevelData->LevelCollection[MapToPlayIndex].DisplayName;
    // A map without finds has nothing to clear, so no question is asked.
    if (ObjectivesSaveLoad::CollectCompletedObjectives(progressKey).empty()) return;
    AskBeforeClearing("CLEAR_SPECIFIC_PROGRESS_TEXT", &MapSelectionUIWindow::ClearSelectedMap);
}

void MapSelectionUIWindow::ClearLocalLevelProgress() {
    AskBeforeClearing("CLEAR_ALL_LOCAL_PROGRESS", &MapSelectionUIWindow::ClearStory);
}

void MapSelectionUIWindow::AskBeforeClearing(const std::string& question, void (MapSelectionUIWindow::*clear)()) {
    // The dialog can outlive this window, so the answer holds a reference and does nothing once
    // the window is gone.
    const auto answer = [window = Ref<MapSelectionUIWindow>(this), clear](bool yes) {
        if (!window) return;
        window->_canClick = false;
        if (yes) return (*window.*clear)();
        // After a no, focus returns to the map's button, without which `CheckInputForDisplay`
        // would not read the gamepad.
        if (window->HasSelection()) window->Selection().LinkedButton->Select();
    };
    GameManager::CreateConfirmationWindow([answer] { answer(true); }, [answer] { answer(false); }, question,
                                          "CLEAR_PROGRESS_TITLE");
}

void MapSelectionUIWindow::ClearSelectedMap() {
    ObjectivesSaveLoad::ClearCurrentLevelProgress(LinkedLevelData->LevelCollection[MapToPlayIndex].DisplayName, [this] {
        // The finds of one map count towards the locks of all, so the whole strip is linked again
        // before a map is chosen.
        LinkDataToButtons();
        SelectNearestUnlockedMap();
    });
}

void MapSelectionUIWindow::ClearStory() {
    ObjectivesSaveLoad::ClearLocalProgress(LinkedLevelData, [this] {
        // Saved before the window opens again, because `Open` reads the last played map from the
        // options.
        RememberMap(0);
        OpenWindow(LinkedLevelData, ComesFromPauseWindow);
    });
}

void MapSelectionUIWindow::OnBackButtonClicked() {
    if (ComesFromPauseWindow) GameManager::Instance->StartMainMenuScene(false, true);
    StorySelectionUIWindow::OpenWindow();
    Close();
}

std::array<Ref<Button>, 4> MapSelectionUIWindow::WindowButtons() const {
    return {BackButton, PlayButton, ResetMapButton, ClearProgressButton};
}

void MapSelectionUIWindow::CheckInputForDisplay(bool start) {
    const bool gamepad = PlayerInput::UsingController;
    // The window buttons are interactable exactly while no gamepad is used. If both values are
    // equal, the input device has changed since the last pass; `start` forces the first setup.
    if (start || BackButton->Interactable == gamepad) {
        if (gamepad) Selection().LinkedButton->Select();
        for (const Ref<Button>& button : WindowButtons()) {
            button->Interactable = !gamepad;
            gamepad ? EnableXboxButton(button) : DisableButtons(button);
        }
    }
    // Actions count only while the selected map's button has focus.
    if (gamepad && !start && _canClick && Selection().LinkedButton->IsSelected()) ReadGamepad();
    // Set after the gamepad is read, so the press that answered a dialog is over before input
    // counts again.
    _canClick = true;
}

void MapSelectionUIWindow::ReadGamepad() {
    const InputPlayer& actions = *GameManager::Instance->InputPlayer;
    // Each action returns, so one frame carries out one at most, with play coming first.
    if (actions.WasPressed("ClickAndDrag")) return OnPlayClicked();
    if (actions.WasPressed("Deselect")) return OnBackButtonClicked();
    if (actions.WasPressed("Delete")) return ClearLocalLevelProgress();
    if (actions.WasPressed("Flip")) ResetMap();
}

void MapSelectionUIWindow::EnablePSButtons() {
    for (const Ref<Button>& button : WindowButtons()) EnablePSButton(button);
}

void MapSelectionUIWindow::EnableSwitchButtons() {
    for (const Ref<Button>& button : WindowButtons()) EnableSwitchButton(button);
}

}  // namespace quelora
