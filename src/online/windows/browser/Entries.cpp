/*
 * Keeps one pool of entries, made from a template, and fills it again for each page of maps.
 * SpawnButtons runs once from Open; after that CreateNewButtons shows as many entries as
 * _mapButtons holds, hides the rest and links the navigation anew. A row number means the same
 * place in _listOfButtonObjects and _mapButtons, which is how a click finds its map.
 */
#include "online/OnlineMapDataSaveLoad.h"
#include "online/windows/EditorLevelSelectionUIWindow.h"
#include "online/windows/MapLists.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {
namespace {

void Paint(Button& button, Color atRest, Color inUse, bool isChosen) {
    button.Colors.Normal = atRest;
    button.Colors.Hover = button.Colors.Pressed = button.Colors.Focused = inUse;
    // A frame as well, for players who can't tell the colours apart.
    button.Object().Find("Chosen")->SetActive(isChosen);
}

}  // namespace

void EditorLevelSelectionUIWindow::SpawnButtons() {
    _exampleButton = Parent->Find("ExampleButton");
    _exampleButton->SetActive(false);
    for (int i = 0; i < AMOUNT_OF_BUTTONS_PER_PAGE; ++i) {
        SceneObject* entry = Scene::Instantiate(*_exampleButton, Parent.Get());
        // The handlers keep the row number and not a map, because the map behind a row changes
        // with the page.
        OnClick(entry->GetComponent<Button>(), [this, i] { MapSelected(i); });
        OnClick(entry->Find<Button>("FavoriteMapButton"), [this, i] { AddAsFavorite(i); });
        OnClick(entry->Find<Button>("DownloadMapButton"), [this, i] { DownloadMap(i); });
        _listOfButtonObjects.emplace_back(entry);
    }
}

void EditorLevelSelectionUIWindow::CreateNewButtons() {
    auto& list = Child<ScrollView>("SelectionGroup/Scroll View");
    list.Object().Find("NoneWereFoundText")->SetActive(_mapButtons.empty());
    list.Object().SetActive(true);
    Child("SelectionGroup/Loading").SetActive(false);
    Child("OfflineNote").SetActive(_showsOfflineList);

    for (std::size_t k = 0; k < _listOfButtonObjects.size(); ++k) {
        _listOfButtonObjects[k]->SetActive(k < _mapButtons.size());
        if (k < _mapButtons.size()) ShowMap(*_mapButtons[k], *_listOfButtonObjects[k]);
    }
    // The height follows the maps and not the pool: 3 maps give the margin plus 3 times
    // ButtonSize, so hidden entries add no empty space to scroll through.
    Parent->GetRect()->SetHeight(TopBottomMarginCombined + ButtonSize * static_cast<float>(_mapButtons.size()));
    list.StopMovement();
    list.SetProgress(Vec2(0));
    ReLinkButtons();
}

void EditorLevelSelectionUIWindow::ShowMap(MapInfo& map, SceneObject& entry) const {
    // The map remembers its entry, so that code holding only the map can repaint it, as
    // MapSelected and StartDownload do.
    map.LinkedButton = entry;
    MapLists::ShowSummary(map, entry);
    entry.Find<Label>("NameOfThePlayer")->Text = map.Username;
    entry.Find("Cleared")->SetActive(map.Completed);
    entry.Find("Played")->SetActive(map.Played);
    entry.Find<Button>("DownloadMapButton")->Interactable = IsSignedIn();
    ShowDownloaded(entry, OnlineMapDataSaveLoad::FindDownloaded(map.MapId));
    ShowFavorite(entry, OnlineMapDataSaveLoad::FindFavorite(map.MapId));
}

void EditorLevelSelectionUIWindow::SetButtonHighlightColor(Button& btn) const {
    Paint(btn, HighlightedColor, HighlightedColor, true);
}

void EditorLevelSelectionUIWindow::SetButtonNormalColor(Button& btn) const {
    Paint(btn, Color(), SelectedColor, false);
}

// Gives null for -1, which _selectedMap holds when nothing is chosen, and for a row beyond the
// current page. Callers test the pointer instead of the range.
std::shared_ptr<MapInfo> EditorLevelSelectionUIWindow::MapAt(int i) const {
    return i >= 0 && i < std::ssize(_mapButtons) ? _mapButtons[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace quelora
