// What `DBManager` tells the service about the map that is played: votes, counts and reports.

#include "frame/GameManager.h"
#include "online/service/ServiceCall.h"
#include "online/windows/VotingUIWindow.h"

namespace quelora {
namespace {

using enum ServiceCall::LoadingScreen;
using Map = std::shared_ptr<MapInfo>;
using Scripts = ServerConnectionData;

// What Tell does when the probe finds no connection: end without a word, or go through
// LeaveUnableToConnect. A refusal by the service is passed over in both cases.
enum class WhenUnreachable { KeepQuiet, Leave };
using enum WhenUnreachable;

constexpr bool WITH_TROPHY = true;

/// The map is an argument because the probe takes seconds, in which the player may well have left it.
Routine Tell(Map map, const char* script, ServiceCall::LoadingScreen loadingScreen, WhenUnreachable whenUnreachable) {
    ServiceCall call;
    // Without a map the id is an empty item, not a missing one, so the player's ids keep their
    // positions in the request.
    const std::string id = map ? std::to_string(map->MapId) : "";
    co_await call.Ask(loadingScreen, script, id);
    // The player has moved on when the current map is no longer the object that was passed in.
    // Then a message takes the place of the main menu.
    if (call.IsUnreachable && whenUnreachable == Leave)
        ServiceCall::LeaveUnableToConnect(DBManager::CurrentMapInfo != map);
}

// Votes, plays and clears go through here, so a local author's own map sends none of them. Reports
// and load results call Tell directly and are sent for such maps too.
Routine Count(Map map, const char* script, ServiceCall::LoadingScreen loadingScreen, WhenUnreachable whenUnreachable) {
    if (map && !map->MapCreatedByLocalUser) co_await Tell(map, script, loadingScreen, whenUnreachable);
}

Routine CountClear(Map map) {
    return Count(std::move(map), Scripts::ClearedAmountUpdateFile, MayClose, KeepQuiet);
}

// Being offline has its own text and leads to the main menu. Any other failure, including a lost
// answer, leads back to the online maps.
void ShowWhyThereIsNoVote(const ServiceCall& call) {
    if (call.IsUnreachable) {
        return GameManager::CreateErrorWindow([] { GameManager::Instance->ToggleMainMenu(); },
                                              "OFFLINE_NO_VOTE_ERROR_TEXT", "UNABLE_TO_CONNECT_TITLE", WITH_TROPHY);
    }
    GameManager::CreateErrorWindow([] { GameManager::Instance->StartRoutine(DBManager::GoBackToOnlineMaps()); },
                                   "MAP_COMPLETED_VOTE_ERROR_TEXT", "MAP_COMPLETED_VOTE_ERROR_TITLE", WITH_TROPHY);
}

}  // namespace

Routine DBManager::ReportMapForViolation() {
    return Tell(CurrentMapInfo, Scripts::ReportMapForViolation, MayClose, Leave);
}

Routine DBManager::UnableToLoadMap() {
    return Tell(CurrentMapInfo, Scripts::UnableToLoadMap, MayClose, KeepQuiet);
}

Routine DBManager::AbleToLoad() {
    return Tell(CurrentMapInfo, Scripts::AbleToLoadMap, Stays, KeepQuiet);
}

Routine DBManager::AddLikesToMap() {
    return Count(CurrentMapInfo, Scripts::LikesUpdateFile, MayClose, Leave);
}

Routine DBManager::AddDislikesToMap() {
    return Count(CurrentMapInfo, Scripts::DislikesUpdateFile, MayClose, Leave);
}

Routine DBManager::AddClearsToMap() {
    return CountClear(CurrentMapInfo);
}

Routine DBManager::AddPlaysToMap() {
    return Count(CurrentMapInfo, Scripts::PlayedAmountUpdateFile, Stays, KeepQuiet);
}

// A success both counts the clear and opens the voting window; a failure counts nothing and
// explains why there is no vote.
Routine DBManager::HasCompletedMap() {
    // The shared pointer keeps the map alive and serves as the mark by which the later steps
    // notice that the player has left.
    const Map map = CurrentMapInfo;
    ServiceCall call;
    const std::string id = map ? std::to_string(map->MapId) : "";
    co_await call.Ask(MayClose, Scripts::HasCompletedMapFile, id);
    // Started on its own and not awaited, so the vote does not wait for a second request. The
    // clear is counted even if the player leaves before the window opens.
    if (call.Succeeded) GameManager::Instance->StartRoutine(CountClear(map));

    // The player may have paused meanwhile, or be on the way out of the map.
    while (CurrentMapInfo == map && GameManager::CurrentMode != CurrentState::PlayMode) co_await NextFrame();
    // The loop also ends when the map changes, and then neither the vote nor the error belongs on
    // the screen.
    if (CurrentMapInfo != map) co_return;
    if (!call.Succeeded) co_return ShowWhyThereIsNoVote(call);
    VotingUIWindow::OpenWindow(VotingUIReturnType::OnlineMaps);
}

}  // namespace quelora
