// What `ObjectiveManager` does once everything is found.

#include "editor/testplay/PlayEditSwapUI.h"
#include "finding/bar/ObjectiveUI.h"
#include "finding/objectives/ObjectiveManager.h"
#include "frame/GameManager.h"
#include "maps/LevelData.h"
#include "online/DBManager.h"
#include "online/OnlineMapDataSaveLoad.h"
#include "services/achievements/AchievementManager.h"

namespace quelora {

namespace {

/// Lets the last find be seen before the dialog covers it.
constexpr double PAUSE_BEFORE_DIALOG = 1;
constexpr bool WITH_TROPHY = true;

// The dialogs take plain callbacks, so this wraps the member call on the `GameManager`.
void GoToMainMenu() {
    GameManager::Instance->ToggleMainMenu();
}

}  // namespace

// False when no story is loaded or the current map is not in it. The index counts from 0, so in a
// story of 5 maps index 4 gives 4 + 1 == 5 and is the last.
bool ObjectiveManager::IsLastMap() {
    const GameManager& game = *GameManager::Instance;
    if (!game.CurrentLevelData) return false;
    const auto index = game.CurrentLevelData->IndexOf(game.CurrentLevelName);
    return index && *index + 1 == game.CurrentLevelData->LevelCollection.size();
}

Routine ObjectiveManager::SpawnScoreScreenWindow() {
    const Ref<ObjectiveManager> manager = Instance;
    // A finished online map skips the pause and the story dialogs below.
    if (DBManager::CurrentMapInfo && manager->CompletedAllObjectives) co_return FinishOnlineMap();

    // Name and story are copied before the wait, because the player may start another map
    // meanwhile. A test play from the editor passes no story on.
    const std::string mapName = GameManager::Instance->CurrentLevelName;
    const auto story = PlayEditSwapUI::IsOpen() ? nullptr : GameManager::Instance->CurrentLevelData;
    co_await Seconds(PAUSE_BEFORE_DIALOG);
    // This comes before the check for the same play, so the completion counts even if the player
    // left during the pause.
    AchievementManager::Instance->MapCompleted(story, mapName);

    // The player may have paused in that second, or left the map altogether.
    while (manager && GameManager::CurrentMode == CurrentState::MainMenu) co_await NextFrame();
    // The reference goes null once the manager is destroyed, which also ends the wait above. The
    // name is compared too, since a manager may still be there while another map is current.
    const bool isSamePlay =
        manager && manager->CompletedAllObjectives && GameManager::Instance->CurrentLevelName == mapName;
    if (!isSamePlay || !GameManager::IsMapPlayed()) co_return;

    // The bar gives way to the dialog. The "STAY" answers get `ObjectiveUI::CreateUI` as their
    // callback to bring it back.
    ObjectiveUI::CloseIfOpen();
    if (PlayEditSwapUI::IsOpen()) co_return OfferToEdit();
    OfferToGoOn();
}

void ObjectiveManager::FinishOnlineMap() {
    const MapInfo& map = *DBManager::CurrentMapInfo;
    // Marked before the connection is checked, so a player who is offline keeps the completion and
    // just misses the vote.
    OnlineMapDataSaveLoad::MarkMapIdAsCompleted(map.MapId);
    if (GameManager::Instance->CurrentOnlineState == OnlineState::Offline) {
        return GameManager::CreateErrorWindow(GoToMainMenu, "OFFLINE_NO_VOTE_ERROR_TEXT", "UNABLE_TO_CONNECT_TITLE",
                                              WITH_TROPHY);
    }
    // Players earn nothing for finishing a map of their own, and are led back to their own maps
    // instead of to `HasCompletedMap`.
    if (!map.MapCreatedByLocalUser)
        AchievementManager::Instance->OnlineMapCompleted(GameManager::Instance->CurrentLevelName);
    GameManager::Instance->StartRoutine(map.MapCreatedByLocalUser ? DBManager::GoBackToMyMaps()
                                                                  : DBManager::HasCompletedMap());
}

void ObjectiveManager::OfferToEdit() {
    GameManager::CreateConfirmationWindow(StartEditMode, ObjectiveUI::CreateUI, "LEVEL_FINISHED_NORMAL_TEXT", "",
                                          WITH_TROPHY, "EDIT", "STAY");
}

// The last map has nothing to go on to, so its dialog has two answers instead of three. With
// three, the callbacks stand in the order of their labels: stay, next level, main menu.
void ObjectiveManager::OfferToGoOn() {
    constexpr auto TEXT = "ALL_OBJECTIVES_FOUND_TEXT";
    if (IsLastMap()) {
        return GameManager::CreateConfirmationWindow(GoToMainMenu, ObjectiveUI::CreateUI, TEXT, "", WITH_TROPHY,
                                                     "MAIN_MENU", "STAY");
    }
    const Action goOn = [] { GameManager::Instance->StartNextMap(); };
    GameManager::CreateConfirmationWindow(ObjectiveUI::CreateUI, goOn, GoToMainMenu, TEXT, "", WITH_TROPHY, "STAY",
                                          "NEXT_LEVEL", "MAIN_MENU");
}

void ObjectiveManager::StartEditMode() {
    GameManager::ResetPlacedObjects();
    GameManager::Instance->OpenEditorMode();
    GameManager::Instance->IsPlaying = false;
}

}  // namespace quelora
