/*
 * Keeps what the player asks for: a filter, an order and two search texts. A change is stored as a
 * preference, clears the offline flag and reloads the list. A new filter or search text also
 * returns to the first page, and a new filter or order empties the search fields. The Wire methods
 * run from Open, which restores the saved filter and order before the first request goes out.
 */
#include "frame/common/Term.h"
#include "online/windows/EditorLevelSelectionUIWindow.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"

namespace quelora {
namespace {

constexpr auto FILTER_PREFERENCE = "CurrentVisualMode";
constexpr auto ORDER_PREFERENCE = "SortingMode";

// Both in the order of their enum.
constexpr std::array FILTER_BUTTONS{"AllMapsButton",      "DownloadedMapsButton", "FavoriteMapsButton",
                                    "PlayedLevelsButton", "NotPlayedButton",      "ClearedButton"};
// A term's place is the number saved under ORDER_PREFERENCE, so moving one would change what an
// earlier saved choice means.
constexpr std::array ORDER_TERMS{"BEST_LIKE_PERCENTAGE", "MOST_PLAYED", "MOST_CLEARED",
                                 "CLEARED_PERCENTAGE",   "MOST_RECENT", "OLDEST"};

}  // namespace

void EditorLevelSelectionUIWindow::WireOrder() {
    std::vector<std::string> options;
    for (const char* term : ORDER_TERMS) options.push_back(Term(term));
    _dropdownOrder = Child<Dropdown>("SelectionGroup/RightTopBar/OrderByDropdown");
    _dropdownOrder->SetOptions(std::move(options));
    // The saved order is set silently and before subscribing. OrderByValueChanged would otherwise
    // empty search fields that WireSearch has not found yet, and start a load halfway through
    // Open.
    _dropdownOrder->SetValueSilently(Preferences::GetInt(ORDER_PREFERENCE, static_cast<int>(_currentSortingMode)));
    _currentSortingMode = static_cast<SortingMode>(_dropdownOrder->Value());
    _dropdownOrder->OnValueChanged.Subscribe(this, &EditorLevelSelectionUIWindow::OrderByValueChanged);
}

void EditorLevelSelectionUIWindow::WireFilters() {
    for (std::size_t i = 0; i < FILTER_COUNT; ++i) {
        // The index serves both as the place in FILTER_BUTTONS and as the VisualMode: button 2,
        // FavoriteMapsButton, asks for the mode numbered 2.
        _filterButtons[i] = OnClick(FILTER_BUTTONS[i], [this, i] { ChangeFilter(static_cast<VisualMode>(i)); });
    }
    _currentvisualMode = static_cast<VisualMode>(Preferences::GetInt(FILTER_PREFERENCE));
    HighlightFilter();
}

void EditorLevelSelectionUIWindow::WireSearch() {
    _searchPlayer = Child<InputField>("SelectionGroup/TopBar/SearchPlayer/SearchPlayerInput");
    _searchMap = Child<InputField>("SelectionGroup/TopBar/SearchMap/SearchMapInput");
    _searchPlayer->OnValueChanged.Subscribe(this, &EditorLevelSelectionUIWindow::SearchPlayerInputChanged);
    _searchMap->OnValueChanged.Subscribe(this, &EditorLevelSelectionUIWindow::SearchMapInputChanged);
}

void EditorLevelSelectionUIWindow::LockWhatNeedsTheService() {
    // Downloaded is the one filter left usable, because its maps are listed from the records on
    // this device.
    for (const Ref<Button>& filter : _filterButtons)
        filter->Interactable = filter == FilterButton(VisualMode::Downloaded);
    _playRandomButton->Interactable = false;
    _searchPlayer->Interactable = false;
    _searchMap->Interactable = false;
    _dropdownOrder->Interactable = false;
}

void EditorLevelSelectionUIWindow::ChangeFilter(VisualMode mode) {
    _currentvisualMode = mode;
    Preferences::SetInt(FILTER_PREFERENCE, static_cast<int>(mode));
    HighlightFilter();
    HandleUpdate();
}

void EditorLevelSelectionUIWindow::HighlightFilter() {
    for (std::size_t i = 0; i < FILTER_COUNT; ++i) {
        if (static_cast<VisualMode>(i) != _currentvisualMode) {
            SetButtonNormalColor(*_filterButtons[i]);
            continue;
        }
        SetButtonHighlightColor(*_filterButtons[i]);
        // A button that was just clicked may hold the focus already, and is then not selected a
        // second time.
        if (!_filterButtons[i]->IsSelected()) _filterButtons[i]->Select();
    }
}

void EditorLevelSelectionUIWindow::OrderByValueChanged(int index) {
    _currentSortingMode = static_cast<SortingMode>(index);
    Preferences::SetInt(ORDER_PREFERENCE, index);
    // If a field held text, its change event reloads the list on the spot. The call below covers
    // empty fields, and it stops the routines of that first load before starting its own.
    EmptySearchFields();
    _showsOfflineList = false;
    RecollectAllLevels();
}

void EditorLevelSelectionUIWindow::SearchPlayerInputChanged(const std::string& text) {
    _currentplayerSearchName = text;
    Preferences::SetString("SearchPlayerName", text);
    HandleSearchCode();
}

void EditorLevelSelectionUIWindow::SearchMapInputChanged(const std::string& text) {
    _currentmapSearchName = text;
    Preferences::SetString("SearchMapName", text);
    HandleSearchCode();
}

// A field that held text reloads by itself, from the first page.
void EditorLevelSelectionUIWindow::EmptySearchFields() {
    _searchPlayer->SetText("");
    _searchMap->SetText("");
}

void EditorLevelSelectionUIWindow::HandleUpdate() {
    // ResetPage may run up to three times here, once for each field that held text and once from
    // the line below. The last run wins, since RecollectAllLevels stops earlier requests.
    EmptySearchFields();
    HandleSearchCode();
}

void EditorLevelSelectionUIWindow::HandleSearchCode() {
    // Must be cleared before ResetPage, because RecollectAllLevels reads it to choose the source.
    // This gives the service another try, while a player who isn't signed in still gets the
    // offline list.
    _showsOfflineList = false;
    ResetPage();
}

}  // namespace quelora
