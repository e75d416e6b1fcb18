/*
 * Runs the pause menu, whose entries depend on whether the player is editing, playing a local map
 * or playing an online one. Open works out the situation and offers the fitting entries, and the
 * static handlers carry them out. Handlers that would lose work or send a report first ask through
 * a confirmation dialog, and the menu stays open behind it. The others open the next window or
 * resume the game and then close this one.
 */
#include "frame/menus/IngamePauseUIWindow.h"

#include <algorithm>

#include "editor/LevelEditorPlayer.h"
#include "finding/objectives/ObjectiveManager.h"
#include "finding/selection/MapSelectionUIWindow.h"
#include "frame/GameManager.h"
#include "maps/records/MapInfo.h"
#include "maps/windows/LoadUIWindow.h"
#include "maps/windows/SaveUIWindow.h"
#include "online/DBManager.h"
#include "online/OnlineMapDataSaveLoad.h"
#include "online/windows/VotingUIWindow.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "services/analytics/QueloraAnalytics.h"
#include "services/options/GeneralOptionsUIWindow.h"

namespace quelora {

REGISTER_COMPONENT(IngamePauseUIWindow);

namespace {

constexpr Vec2 PANEL_SIZE{400, 400};
// Taller by 100, for the report entry that Open adds in some cases.
constexpr Vec2 PANEL_SIZE_WITH_REPORT{400, 500};

// False when there is no online map at all, so callers treat a local map like the player's own.
bool IsSomebodyElsesMap() {
    return DBManager::CurrentMapInfo && !DBManager::CurrentMapInfo->MapCreatedByLocalUser;
}

void LeaveForMainMenu() {
    GameManager::Instance->ToggleMainMenu();
    IngamePauseUIWindow::CloseIfOpen();
}

void LeaveEditor() {
    LeaveForMainMenu();
    QueloraAnalytics::Instance->EndEditor();
}

void StartEmptyMap() {
    GameManager::Instance->StartNewMap();
    IngamePauseUIWindow::CloseIfOpen();
}

void SendReport() {
    GameManager::Instance->StartRoutine(DBManager::ReportMapForViolation());
    // Remembering the id makes Open leave out the report entry for this map from now on.
    if (DBManager::CurrentMapInfo) OnlineMapDataSaveLoad::MapsReported.push_back(DBManager::CurrentMapInfo->MapId);
    // Runs inside the answer to ReportMap's question and puts a second question into the same
    // slot. Yes leaves for the main menu, No resumes the map.
    GameManager::CreateConfirmationWindow(LeaveForMainMenu, IngamePauseUIWindow::Continue, "RETURN_TO_MAIN_MENU",
                                          "CONFIRMATION_TEXT");
}

}  // namespace

void IngamePauseUIWindow::Open() {
    UIWindow::Open();
    GameManager::IsInMenu = true;
    LevelEditorPlayer::DeselectAll();

    const bool isInPlay = GameManager::Instance->IsInPlayMode;
    // The three states exclude each other. In the editor isInPlay is false, so isOnline and
    // canReport are false too, and the new-map entry and the file buttons appear. In play, either
    // "ChooseMap" or "OnlineMap" is offered, depending on CurrentMapInfo.
    const bool isOnline = isInPlay && DBManager::CurrentMapInfo;
    const bool canReport =
        isOnline && IsSomebodyElsesMap() &&
        std::ranges::count(OnlineMapDataSaveLoad::MapsReported, DBManager::CurrentMapInfo->MapId) == 0;

    const Ref<Button> continueButton = AddEntry("Content/ContinueButton", Continue);
    AddEntry("Content/OptionsButton", Options);
    AddEntry("Content/QuitButton", Quit);
    Offer("Content/ChooseMap", isInPlay && !isOnline, ChooseNewMap);
    Offer("Content/OnlineMap", isOnline, ReturnToOnlineMaps);
    Offer("Content/ReportMapButton", canReport, ReportMap);
    Offer("Content/CreateNewMapButton", !isInPlay, CreateNewMap);
    OfferMapFileButtons(!isInPlay);
    Child("Content").GetRect()->SetSize(canReport ? PANEL_SIZE_WITH_REPORT : PANEL_SIZE);

    _leftArrow = Child("ArrowL");
    _rightArrow = Child("ArrowR");
    StartRoutine(delayedSelection(continueButton->Object()));
}

// An entry that is not offered is hidden and also left unregistered, so its action is not
// connected.
void IngamePauseUIWindow::Offer(std::string_view path, bool isOffered, Action action) {
    Child(path).SetActive(isOffered);
    if (isOffered) AddEntry(path, std::move(action));
}

// They stand in a row under the panel, where the arrows do not go.
void IngamePauseUIWindow::OfferMapFileButtons(bool isOffered) {
    // Connected through OnClick, not AddEntry, and in both cases; whether they can be used depends
    // on SetActive alone.
    OnClick("Content/SaveGameButton", SaveGame)->Object().SetActive(isOffered);
    OnClick("Content/LoadGameButton", LoadGame)->Object().SetActive(isOffered);
}

// Undoes the flag set in Open, which otherwise would keep the editor keys and finger input
// switched off.
void IngamePauseUIWindow::Close() {
    GameManager::IsInMenu = false;
    SingleWindow::Close();
}

void IngamePauseUIWindow::PointerEntered(SceneObject& button) {
    MenuWindow::PointerEntered(button);
    for (const Ref<SceneObject>& arrow : {_leftArrow, _rightArrow}) {
        arrow->SetActive(true);
        // The arrows keep their own x and take the height of the button, so they flank whichever
        // entry is pointed at.
        arrow->SetPosition({arrow->Position().x, button.Position().y});
    }
}

void IngamePauseUIWindow::PointerExited(SceneObject& button) {
    MenuWindow::PointerExited(button);
    for (const Ref<SceneObject>& arrow : {_leftArrow, _rightArrow}) {
        // An arrow may be unset or already gone when the pointer leaves, so each is checked here,
        // though not on entering.
        if (arrow) arrow->SetActive(false);
    }
}

void IngamePauseUIWindow::Continue() {
    GameManager::Instance->ResumeFromPause();
    CloseIfOpen();
}

void IngamePauseUIWindow::Options() {
    GeneralOptionsUIWindow::OpenWindow();
    CloseIfOpen();
}

void IngamePauseUIWindow::Quit() {
    if (!GameManager::Instance->IsInPlayMode) {
        // In the editor, leaving needs a Yes. The nullptr for No just closes the question, with
        // the pause menu still there.
        return GameManager::CreateConfirmationWindow(LeaveEditor, nullptr, "MAIN_MENU_UNSAVED_CHANGES_LOST_TEXT",
                                                     "RETURN_TO_MENU");
    }
    if (!IsSomebodyElsesMap()) return LeaveForMainMenu();
    // Somebody else's map leads to the voting window first, which is told where to go afterwards.
    // The player's own and local maps skip it.
    VotingUIWindow::OpenWindow(VotingUIReturnType::MainMenu);
    CloseIfOpen();
}

void IngamePauseUIWindow::ChooseNewMap() {
    // Takes the current level data before the objectives of the running map are destroyed.
    MapSelectionUIWindow::OpenWindow(GameManager::Instance->CurrentLevelData, true);
    if (ObjectiveManager::Instance) ObjectiveManager::Instance->Object().Destroy();
    CloseIfOpen();
}

void IngamePauseUIWindow::CreateNewMap() {
    GameManager::CreateConfirmationWindow(StartEmptyMap, nullptr, "UNSAVED_CHANGES_LOST_TEXT",
                                          "UNSAVED_CHANGES_LOST_TITLE");
}

void IngamePauseUIWindow::SaveGame() {
    SaveUIWindow::OpenWindow();
    CloseIfOpen();
}

void IngamePauseUIWindow::LoadGame() {
    LoadUIWindow::OpenWindow();
    CloseIfOpen();
}

void IngamePauseUIWindow::ReturnToOnlineMaps() {
    if (IsSomebodyElsesMap()) {
        VotingUIWindow::OpenWindow(VotingUIReturnType::OnlineMaps);
    } else {
        // The routine belongs to GameManager, so it does not depend on this window, which closes
        // right after.
        GameManager::Instance->StartRoutine(DBManager::GoBackToMyMaps());
    }
    CloseIfOpen();
}

// Nothing is sent yet: SendReport runs on Yes, and No returns to the pause menu.
void IngamePauseUIWindow::ReportMap() {
    GameManager::CreateConfirmationWindow(SendReport, nullptr, "REPORT_MAP", "REPORT_MAP_TEXT");
}

}  // namespace quelora
