/*
 * Loads, pages and shows lists of maps, either from the service or from the records on this
 * device. RecollectAllLevels picks the source, and GetAllLevels turns a reply or a set of records
 * into a page. Both ways end in ShowPage, which rebuilds _mapButtons, sets the paging flags and
 * has the entries drawn. MarkOwnMaps and the final text for an empty list come after it, because
 * they work on what it has just set. _currentPageIndex counts from zero.
 */
#include <algorithm>

#include "frame/common/Term.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "online/DBManager.h"
#include "online/OnlineMapDataSaveLoad.h"
#include "online/windows/EditorLevelSelectionUIWindow.h"
#include "platform/base/Log.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {
namespace {

constexpr std::size_t PAGE_SIZE = EditorLevelSelectionUIWindow::AMOUNT_OF_BUTTONS_PER_PAGE;

/// Brings the stored records of these maps up to date, and says whether that changed any.
bool Refresh(const std::vector<DownloadedMapInfo>& maps, DownloadedMapInfo* (*findRecord)(int)) {
    bool changed = false;
    // The loop takes a copy, so that merging Completed below leaves the page's own maps as they
    // arrived.
    for (DownloadedMapInfo map : maps) {
        DownloadedMapInfo* record = findRecord(map.MapId);
        if (!record) continue;
        // The service never hears of a map that was completed offline.
        map.Completed |= record->Completed;
        // With |= the update runs for each record found. A short-circuiting || would skip the rest
        // after the first change.
        changed |= record->Update(map);
    }
    return changed;
}

}  // namespace

void EditorLevelSelectionUIWindow::RequestPage(bool behindLoadingScreen) {
    const auto request =
        behindLoadingScreen ? DBManager::GetAllRemoteLevels : DBManager::GetAllRemoteMapsNoLoadingWindow;
    // Filter and order travel as the numbers of their enums, so moving a value within either enum
    // changes what is asked for.
    StartRoutine(request(static_cast<int>(_currentvisualMode), _currentplayerSearchName, _currentmapSearchName,
                         AMOUNT_OF_BUTTONS_PER_PAGE, _currentPageIndex, static_cast<int>(_currentSortingMode)));
}

void EditorLevelSelectionUIWindow::RecollectAllLevels() {
    // Drops a page request still running on this window, so that it can't replace the newer list.
    // The routines behind download bars stop with it, and ShowFinishedDownloads marks those maps
    // later.
    StopAllRoutines();
    DisablePlayButton();
    if (_showsOfflineList || !IsSignedIn()) return ShowOfflinePage(OnlineMapDataSaveLoad::DownloadedMaps);

    // Until the reply says otherwise, or quick clicks would run past the last page.
    _canUseRightPage = false;
    Child("SelectionGroup/Loading").SetActive(true);
    Child("SelectionGroup/Scroll View").SetActive(false);
    RequestPage(false);
}

void EditorLevelSelectionUIWindow::NextPage() {
    if (!_canUseRightPage) return;
    ++_currentPageIndex;
    RecollectAllLevels();
}

void EditorLevelSelectionUIWindow::PreviousPage() {
    if (_currentPageIndex == 0) return;
    --_currentPageIndex;
    RecollectAllLevels();
}

void EditorLevelSelectionUIWindow::ResetPage() {
    _currentPageIndex = 0;
    RecollectAllLevels();
}

Routine EditorLevelSelectionUIWindow::GetAllLevels(std::vector<std::string> leveldata) {
    using Records = OnlineMapDataSaveLoad;
    Log::Info("Parsing an array of {} strings", leveldata.size());
    const ServiceReply::MapPage page = ServiceReply::ParseMapPage(leveldata);
    if (page.IncompleteMap) Log::Error("Leveldata for level: {} is not complete.", *page.IncompleteMap);

    const bool showsDownloads = _currentvisualMode == VisualMode::Downloaded;
    const bool showsFavorites = _currentvisualMode == VisualMode::Favorite;
    // Under the Downloaded filter only the downloaded records are refreshed, under Favorite only
    // the favourites, and under the other filters both. Nothing is saved unless a record changed.
    if (!showsDownloads && Refresh(page.Maps, Records::FindFavorite)) Records::SaveFavoriteMapIds();
    if (!showsFavorites && Refresh(page.Maps, Records::FindDownloaded)) Records::SaveDownloadedMap();

    if (showsDownloads || showsFavorites) {
        // These two filters show the stored records and not the reply, so the paging is worked out
        // from the number of records.
        ShowPageOf(showsDownloads ? Records::DownloadedMaps : Records::FavoriteMaps);
    } else {
        const bool wasAnswered = !leveldata.empty();
        // A reply without strings counts as no answer and shuts the way back. A page without maps
        // shuts the way forward, whatever MayHaveNextPage says.
        ShowPage(page.Maps, wasAnswered && _currentPageIndex > 0, page.MayHaveNextPage && !page.Maps.empty());
        MarkOwnMaps(page.AuthorIds);
        if (!wasAnswered) ExplainEmptyList("UNABLE_TO_CONNECT_TEXT");
    }
    co_return;
}

void EditorLevelSelectionUIWindow::GetAllLevels(const std::vector<DownloadedMapInfo>& downloadedMaps) {
    // Starts at the first page. ShowOfflinePage leaves the index alone, since RecollectAllLevels
    // also uses it to turn pages.
    _currentPageIndex = 0;
    ShowOfflinePage(downloadedMaps);
}

void EditorLevelSelectionUIWindow::ShowOfflinePage(std::vector<DownloadedMapInfo> records) {
    _showsOfflineList = true;
    // Not stored: the player's own choice comes back with the connection.
    _currentvisualMode = VisualMode::Downloaded;
    // HighlightFilter also selects the filter button, so running it on each reload would pull the
    // focus away from the paging buttons.
    if (!FilterButton(_currentvisualMode)->Object().Find("Chosen")->IsActiveSelf()) HighlightFilter();

    // The records came by value, so clearing the flags here changes the display and not what is
    // stored.
    for (DownloadedMapInfo& record : records) record.Played = record.Completed = false;
    // A stable sort keeps maps with equal ratios in their stored order, so they don't trade places
    // between pages.
    std::ranges::stable_sort(records,
                             [](const auto& a, const auto& b) { return SortByLikes(MapInfo(a), MapInfo(b)) < 0; });
    ShowPageOf(records);
}

void EditorLevelSelectionUIWindow::ShowPageOf(const std::vector<DownloadedMapInfo>& records) {
    // The list may have shrunk since the page was turned.
    const std::size_t lastPage = records.empty() ? 0 : (records.size() - 1) / PAGE_SIZE;
    // If a page held 10 maps, 21 records would give a last page of 2. An index of 3 then falls
    // back to 2, and the span starts at record 20.
    const std::size_t page = std::min(static_cast<std::size_t>(_currentPageIndex), lastPage);
    _currentPageIndex = static_cast<int>(page);
    ShowPage(std::span(records).subspan(page * PAGE_SIZE), page > 0, page < lastPage);
    MarkOwnMaps({});
    ExplainEmptyList(_currentvisualMode == VisualMode::Favorite ? "NO_FAVORITES_YET" : "NO_DOWNLOADS_YET");
}

void EditorLevelSelectionUIWindow::ShowPage(std::span<const DownloadedMapInfo> maps, bool hasPreviousPage,
                                            bool hasNextPage) {
    // This has to come before the list is cleared, because DisablePlayButton finds the highlighted
    // entry through _mapButtons.
    DisablePlayButton();
    _mapButtons.clear();
    // ShowPageOf passes everything from its offset to the end, so the cut to one page happens
    // here. A count larger than the span would break the precondition of first().
    for (const DownloadedMapInfo& map : maps.first(std::min(maps.size(), PAGE_SIZE))) {
        _mapButtons.push_back(std::make_shared<MapInfo>(map));
    }
    _prevPageBtn->Interactable = _canUseLeftPage = hasPreviousPage;
    _nextPageBtn->Interactable = _canUseRightPage = hasNextPage;
    Child<Label>("SelectionGroup/PageNumber").Text = std::to_string(_currentPageIndex + 1);
    // This is the default text. ShowPageOf and an unanswered request put their own in its place
    // afterwards.
    ExplainEmptyList("NO_MAPS_FOUND");
    CreateNewButtons();
    LoadingScreenUIWindow::CloseIfOpen();
}

// Opened from here or from the player's own list, such a map is played alike: without votes, counts or reports. The
// records kept on this device name the author but not the author's id.
void EditorLevelSelectionUIWindow::MarkOwnMaps(const std::vector<std::optional<int>>& authorIds) {
    for (std::size_t i = 0; i < _mapButtons.size(); ++i) {
        MapInfo& map = *_mapButtons[i];
        // Ids are matched to entries by position. Where the list is too short or holds no id, the
        // author's name decides.
        const std::optional<int> author = i < authorIds.size() ? authorIds[i] : std::nullopt;
        map.MapCreatedByLocalUser = author ? *author == DBManager::RemoteId : DBManager::IsLocalAuthor(map.Username);
    }
}

void EditorLevelSelectionUIWindow::ExplainEmptyList(std::string_view term) {
    Child<Label>("SelectionGroup/Scroll View/NoneWereFoundText").Text = Term(term);
}

}  // namespace quelora
