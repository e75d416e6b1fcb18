#include "online/OnlineMapDataSaveLoad.h"
#include "online/windows/EditorLevelSelectionUIWindow.h"
#include "online/windows/MapLists.h"
#include "platform/base/Time.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"

namespace quelora {
namespace {

/// The bar only shows that something is going on: it does not follow the transfer.
constexpr float SECONDS_TO_FILL_THE_BAR = 2;

bool IsDownloaded(const MapInfo& map) {
    return OnlineMapDataSaveLoad::FindDownloaded(map.MapId) != nullptr;
}

Button& DownloadButton(const MapInfo& map) {
    return *map.LinkedButton->Find<Button>("DownloadMapButton");
}

}  // namespace

void EditorLevelSelectionUIWindow::AddAsFavorite(int i) {
    if (const auto map = MapAt(i)) ShowFavorite(*map->LinkedButton, MapLists::ToggleFavorite(*map));
}

void EditorLevelSelectionUIWindow::ShowFavorite(const SceneObject& entry, bool isFavorite) const {
    entry.Find<Image>("FavoriteMapButton")->Sprite = isFavorite ? HighlightedStar : NotHighlightedStar;
}

void EditorLevelSelectionUIWindow::DownloadMap(int i) {
    const std::shared_ptr<MapInfo> map = MapAt(i);
    if (!map) return;
    if (!IsDownloaded(*map)) {
        StartRoutine(StartDownload(i));
        return;
    }
    OnlineMapDataSaveLoad::RemoveDownloadedMap(*map);
    ShowDownloaded(*map->LinkedButton, IsDownloaded(*map));
    // With the service at hand the entry stays, so that a slip of the finger can be undone.
    if (_showsOfflineList || !IsSignedIn()) RecollectAllLevels();
}

Routine EditorLevelSelectionUIWindow::StartDownload(int i) {
    const std::shared_ptr<MapInfo> map = MapAt(i);
    DownloadButton(*map).Interactable = false;
    OnlineMapDataSaveLoad::DownloadRemoteLevel(*map);

    const Ref<Image> bar = map->LinkedButton->Find<Image>("DownloadMapButton/FillAmount");
    for (bar->FillAmount = 0; bar->FillAmount < 1; bar->FillAmount += Time::Delta() / SECONDS_TO_FILL_THE_BAR) {
        co_await NextFrame();
    }
    const double deadline = Time::Now() + TIME_TO_CONSIDER_DOWNLOAD_FAILED;
    do {
        co_await NextFrame();
    } while (!IsDownloaded(*map) && Time::Now() <= deadline);

    ShowDownloaded(*map->LinkedButton, IsDownloaded(*map));
    DownloadButton(*map).Interactable = true;
}

// A download outlasts its bar when the list is reloaded or the line is slow. Left unmarked, its button would offer to
// download the map and then delete it.
void EditorLevelSelectionUIWindow::ShowFinishedDownloads() const {
    for (const std::shared_ptr<MapInfo>& map : _mapButtons) {
        if (DownloadButton(*map).Interactable) ShowDownloaded(*map->LinkedButton, IsDownloaded(*map));
    }
}

void EditorLevelSelectionUIWindow::ShowDownloaded(const SceneObject& entry, bool isDownloaded) {
    entry.Find<Image>("DownloadMapButton/Download")->Color = isDownloaded ? Color{0, 0, 0, 0} : Color();
    entry.Find<Image>("DownloadMapButton/FillAmount")->FillAmount = 0;
    entry.Find("DownloadMapButton/Remove")->SetActive(isDownloaded);
}

}  // namespace quelora
