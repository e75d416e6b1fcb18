// How `DBManager` fetches a page of the community's maps, and the player's own.

#include "frame/menus/MainMenuUIWindow.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "online/service/ServiceCall.h"
#include "online/windows/EditorLevelSelectionUIWindow.h"
#include "platform/base/Log.h"

namespace quelora {
namespace {

using enum ServiceCall::LoadingScreen;

// The service gets these items by position: two ids, then seven values, nine in all. An empty
// search text still takes its place, so the page number stays eighth.
Routine AskForPage(ServiceCall& call, int mapType, const std::string& searchPlayer, const std::string& searchMap,
                   int collectionAmount, int page, int sorting) {
    using std::to_string;
    DBManager::Items items = ServiceCall::Signed();
    items.insert(items.end(), {to_string(DBManager::Console), to_string(mapType), searchPlayer, searchMap,
                               to_string(collectionAmount), to_string(page), to_string(sorting)});
    return call.Send(ServerConnectionData::CollectAllOnlineMaps, std::move(items));
}

// A failed call hands over an empty list, since its Reply may be an error text that must not be
// split as if it were map data.
Routine HandToBrowser(const ServiceCall& call) {
    const ServiceReply::Elements elements = call.Succeeded ? call.Elements() : ServiceReply::Elements();
    // The browser may have been closed during the request, and ActiveUIWindow is used only once it
    // is known to be open.
    if (!EditorLevelSelectionUIWindow::IsOpen()) co_return;
    co_await EditorLevelSelectionUIWindow::ActiveUIWindow->GetAllLevels(elements);
}

}  // namespace

// Probes and sends in separate steps, unlike Ask, because the page request has more items than a
// subject and the ids.
Routine DBManager::GetAllRemoteLevels(int mapType, std::string searchPlayer, std::string searchMap,
                                      int collectionAmount, int page, int sorting) {
    LoadingScreenUIWindow::OpenWindow("LOADING_REMOTE_LEVELS_TITLE", true);
    ServiceCall call;
    co_await call.Probe(Stays);
    co_await NextFrame();
    // Offline, the player gets the message and the browser is left as it is. A request that fails
    // after the probe closes it and opens the main menu.
    if (call.IsUnreachable) co_return ServiceCall::ShowUnableToConnect();

    // The ids are read when this is called, so it has to follow the probe, which may change them.
    co_await AskForPage(call, mapType, searchPlayer, searchMap, collectionAmount, page, sorting);
    if (call.Succeeded) {
        co_await HandToBrowser(call);
        co_return;
    }
    ServiceCall::ShowUnableToConnect();
    // Code gives one digit or "?", which keeps the rest of the reply out of the log.
    Log::Error("Level collection failed to return any levels. Error #{}", ServiceReply::Code(call.Reply));
    EditorLevelSelectionUIWindow::CloseIfOpen();
    MainMenuUIWindow::OpenWindow();
}

// Neither probes nor reports an error: on failure an open browser receives an empty list.
Routine DBManager::GetAllRemoteMapsNoLoadingWindow(int mapType, std::string searchPlayer, std::string searchMap,
                                                   int collectionAmount, int page, int sorting) {
    co_await NextFrame();
    ServiceCall call;
    co_await AskForPage(call, mapType, searchPlayer, searchMap, collectionAmount, page, sorting);
    co_await HandToBrowser(call);
}

// The callback runs on every outcome, offline included, where it gets false and an empty list.
Routine DBManager::DownloadCurrentUserMapsFromDB(
    std::function<void(bool, const ServiceReply::Elements&)> onCompleteClbk) {
    LoadingScreenUIWindow::OpenWindow("LOADING_GET_MY_LEVELS_TITLE", true);
    ServiceCall call;
    co_await call.Ask(Stays, ServerConnectionData::CollectAllOnlinePlayerMaps);
    // The list is a temporary that lasts until the callback returns, so whatever is needed later
    // has to be copied.
    onCompleteClbk(call.Succeeded, call.Succeeded ? call.Elements() : ServiceReply::Elements());
}

}  // namespace quelora
