/*
 * Carries out one exchange with the map service and records the outcome in the ServiceCall itself.
 * Ask runs the whole sequence: Probe sets IsUnreachable, Signed gathers the ids, and Send fills in
 * the flags and Reply. Callers read these after awaiting, then choose one of the endings, which
 * show a message or lead to the main menu.
 */
#include "online/service/ServiceCall.h"

#include "frame/GameManager.h"
#include "frame/windows/LoadingScreenUIWindow.h"

namespace quelora {
namespace {

// Waits for the loading screen to close before it looks for another message. The texts are kept as
// pointers across that wait, so they must be literals or live as long.
Routine Mention(const char* title, const char* text) {
    while (LoadingScreenUIWindow::IsOpen()) co_await NextFrame();
    // It would replace a message whose button may be the player's only way on.
    if (!GameManager::ErrorWindow) GameManager::CreateErrorWindow({}, text, title);
}

void Leave(bool hasMovedOn, const char* title, const char* text) {
    if (!hasMovedOn) return DBManager::ReturnToMainMenu(title, text);
    GameManager::Instance->StartRoutine(Mention(title, text));
}

}  // namespace

Routine ServiceCall::Probe(LoadingScreen loadingScreen) {
    co_await GameManager::Instance->CheckInternetConnection(loadingScreen == LoadingScreen::MayClose);
    IsUnreachable = GameManager::Instance->CurrentNetworkState == OnlineState::Offline;
}

// The callback writes through this, so the ServiceCall has to stay in place until the request
// ends. Callers keep it in their own routine and await the result.
Routine ServiceCall::Send(const char* script, DBManager::Items items, FormFields fields) {
    return DBManager::SendWebRequest(DBManager::Address(script), std::move(items), std::move(fields),
                                     [this](const Result<std::string>& reply) {
                                         WasAnswered = reply.has_value();
                                         // A failed transfer has no value to inspect, so the test
                                         // stops at reply. Reply then holds the error text, and
                                         // WasAnswered tells the two apart.
                                         Succeeded = reply && ServiceReply::IsSuccess(*reply);
                                         Reply = reply ? *reply : reply.error();
                                     });
}

Routine ServiceCall::Ask(LoadingScreen loadingScreen, const char* script, std::optional<std::string> subject) {
    co_await Probe(loadingScreen);
    // On a fresh call this leaves Succeeded and WasAnswered false and Reply empty, so testing
    // Succeeded alone also covers being offline.
    if (IsUnreachable) co_return;
    // Only now, since the probe may have signed the player in.
    Routine request = Send(script, Signed(std::move(subject)));
    co_await request;
}

// With RemoteId 12, UniqueID "ab" and subject "7" this gives 7, 12, ab; without a subject, 12, ab.
// A missing UniqueID becomes an empty item, and a subject that is an empty string is still put in.
DBManager::Items ServiceCall::Signed(std::optional<std::string> subject) {
    DBManager::Items items{std::to_string(DBManager::RemoteId), DBManager::UniqueID.value_or("")};
    if (subject) items.insert(items.begin(), std::move(*subject));
    return items;
}

// Leaves the player where they are unless afterwards leads elsewhere, unlike the Leave endings.
void ServiceCall::ShowUnableToConnect(Action afterwards) {
    GameManager::CreateErrorWindow(std::move(afterwards), "UNABLE_TO_CONNECT_TEXT", "UNABLE_TO_CONNECT_TITLE");
}

void ServiceCall::LeaveUnableToConnect(bool hasMovedOn) {
    Leave(hasMovedOn, "UNABLE_TO_CONNECT_TITLE", "UNABLE_TO_CONNECT_TEXT");
}

void ServiceCall::LeaveFailedToLoad(bool hasMovedOn) {
    Leave(hasMovedOn, "FAILED_TO_LOAD_ERROR_TITLE", "FAILED_TO_LOAD_ERROR_TEXT");
}

void ServiceCall::LeaveUnableToSave(bool hasMovedOn) {
    Leave(hasMovedOn, "ERROR_TITLE_TEXT", "UNABLE_TO_SAVE_MAP_WRITE_FAIL_TEXT");
}

}  // namespace quelora
