/*
 * Shows the counts of one map and starts that map on request. `Init` stores the shared map and
 * fills the labels from it; until then there is nothing to play. Playing passes the map through
 * `MapLists::Play` and then closes both this panel and the list under it. A plain close gives the
 * selection back to the list entry linked to the map.
 */
#include "online/windows/MapInformationUIWindow.h"

#include "frame/GameManager.h"
#include "maps/ObjectivesSaveLoad.h"
#include "online/DBManager.h"
#include "online/windows/MapLists.h"
#include "online/windows/MyMapsUIWindow.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

REGISTER_COMPONENT(MapInformationUIWindow);

void MapInformationUIWindow::Init(std::shared_ptr<MapInfo> mapInfo) {
    OnClick("Close_Btn", [this] { Close(); });
    StartRoutine(delayedSelection(OnClick("Play_Btn", [this] { PlayLevelDelayed(); })->Object()));
    _info = std::move(mapInfo);
    SetValues(_info->Likes, _info->Dislikes, _info->AmountPlayed, _info->AmountCleared, _info->LevelName);
}

void MapInformationUIWindow::SetValues(int likeCount, int dislikeCount, int playedCount, int clearedCount,
                                       const std::string& levelName) {
    Child<Label>("LikeText").Text = std::to_string(likeCount);
    Child<Label>("DislikeText").Text = std::to_string(dislikeCount);
    Child<Label>("PlayedText").Text = std::to_string(playedCount);
    Child<Label>("ClearedText").Text = std::to_string(clearedCount);
    Child<Label>("LevelName").Text = levelName;
}

void MapInformationUIWindow::PlayLevelDelayed() {
    // The routine closes this window, so the game manager runs it and it holds its own reference
    // to the map instead of reading `_info` later.
    GameManager::Instance->StartRoutine(PlayLevel(_info));
}

Routine MapInformationUIWindow::PlayLevel(std::shared_ptr<MapInfo> info) {
    // Progress on a completed map is cleared before the load is set going; otherwise the map would
    // open with nothing left to find.
    if (MapLists::HasCompleted(*info)) ObjectivesSaveLoad::ClearSpecificRemoteProgress(info->LevelName, info->MapId);
    MapLists::Play(info, DBManager::LoadRemoteLevel(info));
    CloseIfOpen();
    MyMapsUIWindow::CloseIfOpen();
    // Nothing is awaited here; this statement is what makes the function a coroutine that can
    // return a `Routine`.
    co_return;
}

void MapInformationUIWindow::Close() {
    // The keys go on from the entry that opened the panel.
    if (_info && _info->LinkedButton) EventSystem::SetSelected(_info->LinkedButton->Find("MapInfoButton"));
    SingleWindow::Close();
}

}  // namespace quelora
