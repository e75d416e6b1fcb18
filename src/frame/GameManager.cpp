/*
 * Keeps the per-frame state of `GameManager` and answers small questions about a story's progress
 * and files. Each frame it first refreshes `HoveringOverUI` and then the auto-save timer. The
 * results of these checks go into run-wide state that other code reads directly. The menu switches
 * work on the canvas that start-up creates.
 */
#include "frame/GameManager.h"

#include <algorithm>

#include "frame/common/GameMissionFilesAsset.h"
#include "maps/LevelData.h"
#include "maps/ObjectivesSaveLoad.h"
#include "maps/OptionsSaveLoad.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/DataAsset.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/graphics/Canvas.h"
#include "services/analytics/QueloraAnalytics.h"

namespace quelora {
namespace {
// In the unit of `Time::Now()`, to which it is added.
constexpr double TIME_BETWEEN_AUTO_SAVES = 300;
}

REGISTER_COMPONENT(GameManager);

GameManager::LastLevelBuilderOptions& GameManager::LevelBuilderSettings = RunState<LastLevelBuilderOptions>();

void GameManager::OnFrame() {
    CheckIfOverUI();
    TickAutoSaveTimer();
}

void GameManager::OnFocusChanged(bool hasFocus) {
    GameIsFocussed = hasFocus;
}

void GameManager::OnQuit() {
    // The analytics instance may be null when the game quits; there is then no session to end.
    if (QueloraAnalytics::Instance) QueloraAnalytics::Instance->EndSession();
}

// A touch decides only while the event system has nothing selected; otherwise the flag is simply
// true. Of several touches the first one counts, and `front()` is reached only when there is at
// least one.
void GameManager::CheckIfOverUI() {
    const bool touchDecides = Input::TouchCount() > 0 && !EventSystem::Selected();
    HoveringOverUI = !touchDecides || EventSystem::IsPointerOverUI(Input::Touches().front().FingerId);
}

// The timer only runs; maps are saved when the player says so.
void GameManager::TickAutoSaveTimer() {
    const bool isEditing = !IsInMainMenu && !IsInMenu && CurrentMode == CurrentState::CreateMode;
    // `_nextAutoSaveTime` starts at 0, so the first editing frame with the option on normally just
    // sets it. At time 1000 it becomes 1300, and it is next moved once the clock has passed that.
    if (OptionsSaveLoad::Options.EnableAutoSave && isEditing && _nextAutoSaveTime < Time::Now()) ResetAutoSaveTimer();
}

void GameManager::ResetAutoSaveTimer() {
    _nextAutoSaveTime = Time::Now() + TIME_BETWEEN_AUTO_SAVES;
}

bool GameManager::ShowContinueOnlyAtEndOfLevel() const {
    return OptionsSaveLoad::Options.ContinueAtEnd;
}

// Needs `_canvas`, which `LoadAllAssets` creates only after its first wait.
void GameManager::DisableMenu() {
    _canvas->GetComponent<Canvas>()->ReceivesRaycasts = false;
}

void GameManager::EnableMenu() {
    _canvas->GetComponent<Canvas>()->ReceivesRaycasts = true;
}

// Starts again from 0 on each call, so the shared total belongs to the story asked about last, and
// a null story leaves it at 0. Maps with 4, 0 and 2 finds give 6. Finds are looked up by the map's
// `DisplayName`.
int GameManager::GetAmountOfCompletedObjectives(const std::shared_ptr<const LevelData>& levelData) {
    AmountOfCompletedObjects = 0;
    if (!levelData) return 0;
    for (const auto& map : levelData->LevelCollection) {
        AmountOfCompletedObjects += std::ssize(ObjectivesSaveLoad::CollectCompletedObjectives(map.DisplayName));
    }
    return AmountOfCompletedObjects;
}

// Folders are tried in the asset's order and the first that lists the exact name wins. An asset
// that does not load gives "", just as an unlisted file does.
std::string GameManager::GetFileInfo(const std::string& fileName) {
    const auto missions = LoadDataAsset<GameMissionFilesAsset>(GameMissionFilesAsset::RESOURCE_PATH);
    if (!missions) return "";
    for (const auto& location : missions->ResourceLocationPaths) {
        if (std::ranges::count(location.FileNames, fileName) > 0) return location.FolderName;
    }
    return "";
}

}  // namespace quelora
