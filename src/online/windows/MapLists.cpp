/*
 * Holds the rules that the online map windows share: how votes and plays become stars and a
 * percentage, whether a map counts as completed, and how a map is started. The display helpers
 * work from the `MapInfo` they are given. Favourites and completion are looked up by map id in
 * `OnlineMapDataSaveLoad`, so they do not depend on which `MapInfo` object a window holds.
 */
#include "online/windows/MapLists.h"

#include <algorithm>
#include <cstdint>

#include "finding/camera/CameraMovement.h"
#include "frame/GameManager.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "online/DBManager.h"
#include "online/OnlineMapDataSaveLoad.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Label.h"

namespace quelora::MapLists {
namespace {

constexpr float RATIO_PER_STAR = 0.2f;

// Each star takes 0.2 off the ratio, in the order of the children. With 0.75 the first three are
// full, the fourth sees about 0.15 and is half filled, and a fifth sees less than zero and stays
// empty.
void ShowStars(float ratio, const SceneObject& stars) {
    for (Image* star : stars.GetComponentsInChildren<Image>(Include::Inactive)) {
        star->FillAmount = ratio > RATIO_PER_STAR ? 1 : ratio > RATIO_PER_STAR / 2 ? 0.5f : 0;
        ratio -= RATIO_PER_STAR;
    }
}

}  // namespace

float LikeRatio(const MapInfo& map) {
    const auto likes = static_cast<float>(map.Likes);
    // The inner maximum keeps a map without votes from dividing by zero, and the outer one turns a
    // negative count of likes into 0. Three likes and one dislike give 0.75.
    return std::max(0.0f, likes / std::max(1.0f, likes + static_cast<float>(map.Dislikes)));
}

std::string ClearPercent(const MapInfo& map) {
    if (map.AmountPlayed == 0) return "-";
    // Widened before multiplying, since a 32-bit product would overflow above 21,474,836 clears.
    // The division drops the remainder: 2 of 3 gives "66%".
    return std::to_string(std::int64_t{map.AmountCleared} * 100 / map.AmountPlayed) + "%";
}

void ShowSummary(const MapInfo& map, const SceneObject& entry) {
    entry.Find<Label>("NameOfTheMap")->Text = map.LevelName;
    entry.Find<Label>("ClearPercent")->Text = ClearPercent(map);
    // The caption is hidden when the text is just "-".
    entry.Find("ClearPercent/Caption")->SetActive(map.AmountPlayed != 0);
    ShowStars(LikeRatio(map), *entry.Find("Likes"));
}

bool IsCovered() {
    return GameManager::IsDialogOpen() || LoadingScreenUIWindow::IsOpen();
}

bool HasCompleted(const MapInfo& map) {
    // Offline only the download's record knows, and the map would open with nothing left to find.
    const DownloadedMapInfo* download = OnlineMapDataSaveLoad::FindDownloaded(map.MapId);
    return (download && download->Completed) || std::ranges::count(OnlineMapDataSaveLoad::CompletedMaps, map.MapId) > 0;
}

bool ToggleFavorite(const MapInfo& map) {
    if (OnlineMapDataSaveLoad::FindFavorite(map.MapId)) {
        OnlineMapDataSaveLoad::RemoveAsFavorite(map.MapId);
    } else {
        OnlineMapDataSaveLoad::AddFavoriteMap(map);
    }
    // Looked up again rather than assumed, so the answer reflects what the store holds after the
    // change.
    return OnlineMapDataSaveLoad::FindFavorite(map.MapId) != nullptr;
}

// The menu flags and `CurrentMapInfo` are set before the game manager gets the loader, and the
// game camera is engaged last.
void Play(std::shared_ptr<MapInfo> map, Routine loader) {
    GameManager::IsInMainMenu = false;
    GameManager::IsInMenu = false;
    DBManager::CurrentMapInfo = std::move(map);
    GameManager::Instance->StartRoutine(std::move(loader));
    CameraMovement::Instance->EngageGameCamera();
}

}  // namespace quelora::MapLists
