// How `LevelEditorSaveLoad` sends a map to the service, and plays one that came from it.

#include "frame/GameManager.h"
#include "frame/common/Term.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/LevelEditorSaveLoad.h"
#include "maps/ObjectivesSaveLoad.h"
#include "maps/records/RecordEnvelope.h"
#include "online/DBManager.h"
#include "online/OnlineMapDataSaveLoad.h"
#include "services/analytics/QueloraAnalytics.h"

namespace quelora {
namespace {

/// A random map that the player has begun is passed over so many times.
constexpr int MAX_MAPS_CHECKED = 10;

void BeginLoading(const std::shared_ptr<MapInfo>& info) {
    LoadingScreenUIWindow::OpenWindow(Term("LOADING_TEXT") + " " + info->LevelName, false);
    DBManager::CurrentMapInfo = info;
}

void ReportDamagedMap() {
    GameManager& game = *GameManager::Instance;
    if (game.CurrentNetworkState == OnlineState::Online) game.StartRoutine(DBManager::UnableToLoadMap());
    DBManager::ReturnToMainMenu("ERROR_TITLE_TEXT", "FAILED_TO_LOAD_ERROR_TEXT");
}

/// The author's hints come through the service, as the names do.
void PutHintsOnOneLine(SaveInfo& map) {
    for (ObjectSavingInfo& group : map.ObjectsSavingList) {
        for (SaveObjectSpecificData& object : group.ObjectData) {
            object.TooltipInfo = ServiceReply::OneLine(object.TooltipInfo);
        }
    }
}

Routine Play(SaveInfo map, std::shared_ptr<MapInfo> info) {
    GameManager& game = *GameManager::Instance;
    PutHintsOnOneLine(map);
    co_await LevelEditorSaveLoad::ReplaceMap(std::move(map), false);
    // Each of these takes seconds, and their answers are not read: the player need not wait for them.
    game.StartRoutine(DBManager::AbleToLoad());
    game.StartRoutine(DBManager::AddPlaysToMap());

    const std::string title = info->LevelName + "\n" + info->Username;
    // First, since it decides the music and the plane that bounds the camera.
    game.IsInPlayMode = true;
    co_await game.StartPlayMode(nullptr, title, false);
    OnlineMapDataSaveLoad::MarkMapIdAsPlayed(info->MapId);
    QueloraAnalytics::Instance->PlayOnlineMap();
}

}  // namespace

Routine LevelEditorSaveLoad::RemoteSaveLevel(std::string levelName) {
    return DBManager::SaveLevelRemote(levelName, RecordEnvelope::Encode(CollectMap(levelName, true)));
}

Routine LevelEditorSaveLoad::RemoteLoadLevel(std::string bytes, std::shared_ptr<MapInfo> info) {
    BeginLoading(info);
    auto map = RecordEnvelope::DecodeStream<SaveInfo>(bytes);
    if (!map) co_return ReportDamagedMap();
    co_await Play(std::move(*map), info);
}

Routine LevelEditorSaveLoad::LoadRandomRemoteLevel(std::string leveldata, std::shared_ptr<MapInfo> info) {
    BeginLoading(info);
    auto map = RecordEnvelope::DecodeJson<SaveInfo>(leveldata);
    const bool wasBegun = map && !ObjectivesSaveLoad::CollectCompletedObjectives(info->LevelName).empty();
    if (wasBegun && DBManager::MapsChecked <= MAX_MAPS_CHECKED) {
        GameManager::Instance->StartRoutine(DBManager::AbleToLoad());
        GameManager::Instance->StartRoutine(DBManager::LoadRandomRemoteLevel());
        co_return;
    }
    DBManager::MapsChecked = 0;
    if (!map) co_return ReportDamagedMap();
    if (wasBegun) co_return DBManager::ReturnToMainMenu("ERROR_TITLE_TEXT", "UNABLE_TO_FIND_UNPLAYED_MAP_TEXT");
    co_await Play(std::move(*map), info);
}

}  // namespace quelora
