/*
 * Sets up the map browser and drives it from frame to frame. Open finds the controls, restores the
 * player's choices, spawns the entries and then shows the downloaded maps or requests a page from
 * the service. OnFrame marks finished downloads, matches the buttons to the input device in use
 * and reads the keys or the gamepad.
 */
#include "frame/GameManager.h"
#include "frame/common/Term.h"
#include "frame/input/PlayerInput.h"
#include "frame/menus/MainMenuUIWindow.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "online/OnlineMapDataSaveLoad.h"
#include "online/windows/EditorLevelSelectionUIWindow.h"
#include "online/windows/MapLists.h"
#include "online/windows/OnlineMenuUIWindow.h"
#include "platform/input/InputPlayer.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"

namespace quelora {

REGISTER_COMPONENT(EditorLevelSelectionUIWindow);

void EditorLevelSelectionUIWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("NotHighlightedStar", NotHighlightedStar)("HighlightedStar", HighlightedStar);
    fields("HighlightedColor", HighlightedColor)("SelectedColor", SelectedColor);
    fields("TopBottomMarginCombined", TopBottomMarginCombined)("ButtonSize", ButtonSize);
}

void EditorLevelSelectionUIWindow::Open() {
    UIWindow::Open();
    // Needed before SpawnButtons, which looks for the template under Parent and places the copies
    // there.
    Parent = Child("SelectionGroup/Scroll View/Viewport/Content");
    LoadingScreenUIWindow::OpenWindow(Term("LOADING_AVAILABLE_ONLINE_MAPS"), false);

    _playRandomButton = OnClick("StartRandomLevel", [this] { StartRandomLevel(); });
    _backButton = OnClick("BackButton", [this] { ReturnToMainMenu(); });
    _playButton = OnClick("PlayButton", [this] { StartGame(); });
    _prevPageBtn = OnClick("SelectionGroup/PreviousButton", [this] { PreviousPage(); });
    _nextPageBtn = OnClick("SelectionGroup/NextButton", [this] { NextPage(); });
    WireOrder();
    WireFilters();
    WireSearch();
    SpawnButtons();
    DisablePlayButton();
    // Comes after the Wire methods, since it switches off the filters, search fields and dropdown
    // that they look up.
    if (!IsSignedIn()) LockWhatNeedsTheService();

    // Both sets of records are collected before a page is shown, because ShowMap looks each map up
    // in them to paint its star and download button.
    OnlineMapDataSaveLoad::CollectFavoriteMaps();
    OnlineMapDataSaveLoad::CollectDownloadedMaps();
    if (GameManager::Instance->CurrentNetworkState == OnlineState::Offline) {
        GetAllLevels(OnlineMapDataSaveLoad::DownloadedMaps);
    } else {
        RequestPage(true);
    }
}

bool EditorLevelSelectionUIWindow::IsSignedIn() {
    return GameManager::Instance->CurrentOnlineState == OnlineState::Online;
}

void EditorLevelSelectionUIWindow::OnFrame() {
    // Runs ahead of the test below, so downloads are still marked while input is held back.
    ShowFinishedDownloads();
    if (MapLists::IsCovered()) return;

    const bool usingController = PlayerInput::UsingController;
    _backButton->Interactable = !usingController;
    // Worked out anew on each uncovered frame, so it overrides what MapSelected set: with a
    // controller, Play stays off even when a row is chosen.
    _playButton->Interactable = !usingController && MapAt(_selectedMap);
    _playRandomButton->Interactable = !usingController && IsSignedIn();
    if (usingController) {
        EnableXboxButtons();
        // Returning here keeps the OpenMenu check below for keyboard and mouse. A controller
        // leaves through Deselect in ReadGamepad.
        return ReadGamepad();
    }
    DisableAll();
    if (GameManager::Instance->InputPlayer->WasPressed("OpenMenu")) ReturnToMainMenu();
}

void EditorLevelSelectionUIWindow::ReturnToMainMenu() {
    OnlineMenuUIWindow::OpenWindow();
    Close();
}

void EditorLevelSelectionUIWindow::ReturnToRealMainMenu() {
    MainMenuUIWindow::OpenWindow();
    Close();
}

}  // namespace quelora
