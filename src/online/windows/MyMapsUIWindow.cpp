/*
 * Fetches the player's published maps, sorts them and builds one entry for each. `Open` starts a
 * routine on the game manager, which waits for the reply, passes it to `TakeMaps` and then calls
 * `AddEntry` for each index. The order of `_mapButtons` is settled before the first entry exists,
 * because the delete buttons remember indexes into it. The window can go away during any wait, so
 * the routine holds a `Ref` and tests it before each use.
 */
#include "online/windows/MyMapsUIWindow.h"

#include <algorithm>

#include "frame/GameManager.h"
#include "frame/common/Term.h"
#include "frame/input/PlayerInput.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "online/DBManager.h"
#include "online/windows/MapInformationUIWindow.h"
#include "online/windows/MapLists.h"
#include "online/windows/OnlineMenuUIWindow.h"
#include "platform/base/Log.h"
#include "platform/input/InputPlayer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/ui/controls/Button.h"

namespace quelora {
namespace {
// Spreads the building of a long list: with 50 maps the routine pauses after the 20th and the 40th
// entry.
constexpr int ENTRIES_PER_FRAME = 20;
}

REGISTER_COMPONENT(MyMapsUIWindow);

void MyMapsUIWindow::Open() {
    UIWindow::Open();
    _exampleButton = Child("ExampleButton");
    _backButton = OnClick("BackButton", ReturnToMainMenu);
    GameManager::Instance->StartRoutine(LoadCurrentUserMapsFromDB(this));
}

Routine MyMapsUIWindow::LoadCurrentUserMapsFromDB(Ref<MyMapsUIWindow> window) {
    LoadingScreenUIWindow::OpenWindow(Term("LOADING_PUBLISHED_MAPS"), false);
    Log::Info("Fetching my maps from the server");
    ServiceReply::Elements reply;
    // Only a successful reply is kept, so a failed request and an empty reply both end in the
    // error below. The lambda may refer to the local `reply` because the routine waits for the
    // download to finish.
    const auto keepReply = [&reply](bool succeeded, const ServiceReply::Elements& elements) {
        if (succeeded) reply = elements;
    };
    co_await DBManager::DownloadCurrentUserMapsFromDB(keepReply);
    if (reply.empty()) co_return DBManager::ReturnToMainMenu("FAILED_TO_LOAD_ERROR_TITLE", "FAILED_TO_LOAD_ERROR_TEXT");

    if (window) window->TakeMaps(reply);
    // The window is tested on each pass, since it may have closed during the pause at the end of
    // the previous one.
    for (int i = 0; window && i < std::ssize(window->_mapButtons); ++i) {
        window->AddEntry(i);
        if ((i + 1) % ENTRIES_PER_FRAME == 0) co_await NextFrame();
    }
    LoadingScreenUIWindow::CloseIfOpen();
}

void MyMapsUIWindow::TakeMaps(const std::vector<std::string>& reply) {
    for (const DownloadedMapInfo& record : ServiceReply::ParsePlayerMaps(reply)) {
        _mapButtons.emplace_back(std::make_shared<MapInfo>(record))->MapCreatedByLocalUser = true;
    }
    // Being stable, the sort leaves maps with equal likes in the order of the reply. Sorting again
    // after entries exist would make their delete buttons point at other maps.
    std::ranges::stable_sort(_mapButtons, [](const auto& a, const auto& b) { return SortByScore(*a, *b) < 0; });
    Child("NoneAvailableText").SetActive(_mapButtons.empty());
    Child("Advice").SetActive(!_mapButtons.empty());
}

// With 9 likes against 4 the result is -1, so the map with 9 comes first; equal likes give 0.
int MyMapsUIWindow::SortByScore(const MapInfo& a, const MapInfo& b) {
    return MapLists::HighestFirst(a.Likes, b.Likes);
}

void MyMapsUIWindow::AddEntry(int idx) {
    const std::shared_ptr<MapInfo> map = _mapButtons[static_cast<std::size_t>(idx)];
    SceneObject& entry = *Scene::Instantiate(*_exampleButton, _exampleButton->Parent());
    entry.SetActive(true);
    // `MapInformationUIWindow::Close` uses this link to put the selection back on the entry.
    map->LinkedButton = entry;
    MapLists::ShowSummary(*map, *entry.Find("MapInfoButton"));
    OnClick(entry.Find<Button>("MapInfoButton"), [map] { MapInformationUIWindow::OpenWindow()->Init(map); });
    OnClick(entry.Find<Button>("DeleteButton"), [this, idx] { AskToDelete(idx); });
}

void MyMapsUIWindow::AskToDelete(int idx) {
    // The dialog can outlast the window, so the answer goes through a `Ref` and does nothing once
    // the window is gone.
    const auto remove = [window = Ref<MyMapsUIWindow>(this), idx] {
        if (window) window->DeleteMap(idx);
    };
    GameManager::CreateConfirmationWindow(remove, nullptr, "DELETE_MAP_FROM_DATABASE", "REMOVE_MAP_TITLE");
}

void MyMapsUIWindow::DeleteMap(int idx) {
    // The index was captured when the entry was built, so it is checked against the list as it is
    // now.
    if (idx < 0 || idx >= std::ssize(_mapButtons)) return;
    LoadingScreenUIWindow::OpenWindow(Term("REMOVE_MAP_TITLE"), false);
    const int mapId = _mapButtons[static_cast<std::size_t>(idx)]->MapId;
    GameManager::Instance->StartRoutine(DBManager::RemovemapFromDatabase(mapId, true));
}

void MyMapsUIWindow::OnFrame() {
    if (MapLists::IsCovered()) return;
    const bool usingController = PlayerInput::UsingController;
    // With a controller the way back is the "Deselect" key, and the button cannot be used.
    _backButton->Interactable = !usingController;
    if (!usingController) DisableButtons(_backButton);

    if (!GameManager::Instance->InputPlayer->WasPressed(usingController ? "Deselect" : "OpenMenu")) return;
    // One press closes one layer: the information panel if it is open, otherwise the list.
    if (!MapInformationUIWindow::CloseIfOpen()) ReturnToMainMenu();
}

void MyMapsUIWindow::ReturnToMainMenu() {
    OnlineMenuUIWindow::OpenWindow();
    CloseIfOpen();
}

void MyMapsUIWindow::Close() {
    Log::Info("Close my maps window");
    // The panel goes first because its `Close` selects an entry of this list, which must still be
    // there.
    MapInformationUIWindow::CloseIfOpen();
    SingleWindow::Close();
}

}  // namespace quelora
