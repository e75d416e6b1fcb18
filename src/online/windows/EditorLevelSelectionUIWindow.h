#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frame/windows/SingleWindow.h"
#include "maps/records/MapInfo.h"
#include "platform/render/Sprite.h"

namespace quelora {

class Dropdown;
class InputField;

/// The map browser: one page of the published maps, of the favourites or of the downloads. Without the service it lists
/// the downloads. Each of its concerns has a .cpp in browser/.
class EditorLevelSelectionUIWindow : public SingleWindow<EditorLevelSelectionUIWindow> {
public:
    /// The values of both are sent to the service and kept in the preferences.
    enum class VisualMode { All, Downloaded, Favorite, Played, NotPlayed, Cleared };
    enum class SortingMode { Likes, AmountPlayed, AmountCleared, ClearedPercentage, Mostrecent, Oldest };

    static constexpr auto WindowLocation = "UI/UIWindows/EditorLevelSelectionUIWindow";
    static constexpr int AMOUNT_OF_BUTTONS_PER_PAGE = 20;
    /// Seconds after the progress bar is full.
    static constexpr double TIME_TO_CONSIDER_DOWNLOAD_FAILED = 10;
    /// Seconds within which a second click on an entry plays it.
    static constexpr double EXPIRE_TIME = 0.3;

    Sprite NotHighlightedStar, HighlightedStar;
    /// The active filter and the selected entry.
    Color HighlightedColor;
    /// Any other of them while it is hovered, pressed or focused.
    Color SelectedColor;
    float TopBottomMarginCombined = 20;
    float ButtonSize = 80;

    void Describe(Fields& fields) override;
    void Open() override;
    void OnFrame() override;

    void ReturnToMainMenu();
    void ReturnToRealMainMenu();

    // Filters, order and search (Query.cpp).

    void ShowAllMaps() { ChangeFilter(VisualMode::All); }
    void ShowDownloadedMaps() { ChangeFilter(VisualMode::Downloaded); }
    void ShowFavoriteMaps() { ChangeFilter(VisualMode::Favorite); }
    void ShowPlayedMaps() { ChangeFilter(VisualMode::Played); }
    void ShowNotPlayedMaps() { ChangeFilter(VisualMode::NotPlayed); }
    void ShowClearedMaps() { ChangeFilter(VisualMode::Cleared); }
    void OrderByValueChanged(int index);
    void SearchPlayerInputChanged(const std::string& text);
    void SearchMapInputChanged(const std::string& text);

    // The list and its pages (Pages.cpp).

    /// Shows a list reply, split at its tabs. An empty one stands for a request that failed.
    Routine GetAllLevels(std::vector<std::string> leveldata);
    /// Shows the list of a player who is offline.
    void GetAllLevels(const std::vector<DownloadedMapInfo>& downloadedMaps);
    /// Loads the present page again, and drops any reply that is still on its way.
    void RecollectAllLevels();
    void NextPage();
    void PreviousPage();
    void ResetPage();

    // The orders, each below zero when `a` comes first (Orders.cpp).

    static int SortByLikes(const MapInfo& a, const MapInfo& b);
    static int SortByAmountPlayed(const MapInfo& a, const MapInfo& b);
    static int SortByClearedAmount(const MapInfo& a, const MapInfo& b);
    static int SortByClearedPercentage(const MapInfo& a, const MapInfo& b);
    static int SortByMostRecent(const MapInfo& a, const MapInfo& b);
    static int SortByOldest(const MapInfo& a, const MapInfo& b);

    // Choosing and playing (Playing.cpp).

    void MapSelected(int i);
    void StartGame();
    void CreateLevel(std::shared_ptr<MapInfo> info);
    void StartRandomLevel();

    // Favourites and downloads (Keeping.cpp).

    void AddAsFavorite(int i);
    void DownloadMap(int i);

private:
    static constexpr std::size_t FILTER_COUNT = 6;

    static bool IsSignedIn();
    void ReadGamepad();
    void DisableAll();
    void EnableXboxButtons();
    void EnablePSButtons();
    void EnableSwitchButtons();
    void ShowGlyphs(void (*show)(const Ref<Button>&));

    void WireOrder();
    void WireFilters();
    void WireSearch();
    void LockWhatNeedsTheService();
    void ChangeFilter(VisualMode mode);
    void HighlightFilter();
    void EmptySearchFields();
    void HandleUpdate();
    void HandleSearchCode();
    const Ref<Button>& FilterButton(VisualMode mode) const { return _filterButtons.at(static_cast<std::size_t>(mode)); }

    void RequestPage(bool behindLoadingScreen);
    void ShowOfflinePage(std::vector<DownloadedMapInfo> records);
    /// For a list that this device holds whole.
    void ShowPageOf(const std::vector<DownloadedMapInfo>& records);
    void ShowPage(std::span<const DownloadedMapInfo> maps, bool hasPreviousPage, bool hasNextPage);
    /// Given the author's id of each entry, in the order of the page, where there is one; otherwise by the author's
    /// name.
    void MarkOwnMaps(const std::vector<std::optional<int>>& authorIds);
    void ExplainEmptyList(std::string_view term);

    // The entries (Entries.cpp).
    void SpawnButtons();
    void CreateNewButtons();
    void ShowMap(MapInfo& map, SceneObject& entry) const;
    void SetButtonHighlightColor(Button& btn) const;
    void SetButtonNormalColor(Button& btn) const;
    /// Null for an index that is not on the page.
    std::shared_ptr<MapInfo> MapAt(int i) const;

    // Where the keys lead (Navigation.cpp).
    void ReLinkButtons();

    /// And forgets the selection.
    void DisablePlayButton();
    Routine OpenMapDelayed();

    Routine StartDownload(int i);
    void ShowFavorite(const SceneObject& entry, bool isFavorite) const;
    void ShowFinishedDownloads() const;
    static void ShowDownloaded(const SceneObject& entry, bool isDownloaded);

    /// Entry i shows map i.
    std::vector<Ref<SceneObject>> _listOfButtonObjects;
    std::vector<std::shared_ptr<MapInfo>> _mapButtons;
    int _selectedMap = -1;
    double _timeUntilDoubleClickExpires = 0;

    VisualMode _currentvisualMode = VisualMode::All;
    SortingMode _currentSortingMode = SortingMode::Likes;
    std::string _currentplayerSearchName, _currentmapSearchName;
    int _currentPageIndex = 0;
    bool _canUseLeftPage = false;
    bool _canUseRightPage = false;
    /// The list is the downloads, and turning its pages asks nothing of the service.
    bool _showsOfflineList = false;

    Ref<SceneObject> Parent, _exampleButton;
    /// Indexed by `VisualMode`.
    std::array<Ref<Button>, FILTER_COUNT> _filterButtons;
    Ref<InputField> _searchPlayer, _searchMap;
    Ref<Dropdown> _dropdownOrder;
    Ref<Button> _playButton, _playRandomButton, _backButton, _prevPageBtn, _nextPageBtn;
};

}  // namespace quelora
