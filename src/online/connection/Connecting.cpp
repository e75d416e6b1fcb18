// How the `GameManager` finds out whether the service is there, and who the player is.

#include "frame/GameManager.h"
#include "frame/common/Term.h"
#include "frame/menus/MainMenuUIWindow.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/OptionsSaveLoad.h"
#include "maps/records/ConsoleType.h"
#include "online/DBManager.h"
#include "online/records/ServerConnectionData.h"
#include "online/windows/IOSUsernameSignupUIWindow.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/device/Application.h"

namespace quelora {
namespace {

constexpr double PROBE_TIME_LIMIT = 5;
constexpr double SHORTEST_SUCCESSFUL_PROBE = 2;

// The outcome goes into the caller's variable, which has to start as false, since it is left alone
// when there is no address, and has to live until the routine ends.
Routine Probe(bool& answered) {
    HttpRequest request{.Url = DBManager::Address(ServerConnectionData::OnlineConnectionTestCheck),
                        .TimeLimit = PROBE_TIME_LIMIT};
    if (request.Url.empty()) co_return;
    const double earliestEnd = Time::Now() + SHORTEST_SUCCESSFUL_PROBE;
    const auto transfer = Http::Start(std::move(request));
    while (!transfer->Outcome) co_await NextFrame();
    answered = transfer->Outcome->has_value();
    // A quick success is held back until two seconds after the start: an answer after 0.5 s waits
    // another 1.5 s. A failure is passed on at once.
    if (answered) co_await Seconds(earliestEnd - Time::Now());
}

}  // namespace

Routine GameManager::CheckInternetConnection(bool closeLoadingScreen) {
    bool answered = false;
    co_await Probe(answered);
    // Taken before the network state is overwritten. A repeated check while all is well does not
    // sign in again, but the first answer after a lost connection does, even if CurrentOnlineState
    // still says Online.
    const bool wasConnected = CurrentNetworkState == OnlineState::Online && CurrentOnlineState == OnlineState::Online;
    CurrentNetworkState = answered ? OnlineState::Online : OnlineState::Offline;
    if (answered && !wasConnected) co_await DBManager::SigninPlayer(closeLoadingScreen);
}

Routine GameManager::ConnectOnline(bool /*CloseLoadingScreen*/) {
    LoadingScreenUIWindow::OpenWindow(Term("LOADING_CHECKING_ONLINE_CONNECTION"), false);
    co_await NextFrame();
    Log::Info("Starting attempt to verify online connection");
    co_await SignInAndroid();
}

bool GameManager::HasOnlineIdentity() {
    const OptionsToSave& options = OptionsSaveLoad::Options;
    // Both halves are needed. Clearing the name alone, as is done when it turns out to be taken,
    // makes the next attempt ask for one.
    return options.RandomIOSID != OptionsToSave::NO_IDENTITY && options.IOSUsername != OptionsToSave::NO_IDENTITY;
}

// With a stored identity this goes straight to the connection check. Without one it asks for a
// name and waits; SignInPlayedWithoutLogin then stores the name and calls this method a second
// time, while the first call stays in its loop until that has ended.
Routine GameManager::SignInAndroid() {
    DBManager::Console = static_cast<int>(ConsoleType::Android);
    if (HasOnlineIdentity()) {
        // Must be set before the check, because SigninPlayer gives up at once without a UniqueID.
        DBManager::UniqueID = OptionsSaveLoad::Options.RandomIOSID;
        DBManager::UserName = OptionsSaveLoad::Options.IOSUsername;
        co_await CheckInternetConnection(true);
        co_return;
    }
    LoadingScreenUIWindow::CloseIfOpen();
    IOSUsernameSignupUIWindow::OpenWindow();
    // At once: until the question sets itself up in the next frame, the menu beside it could still be clicked, and
    // would leave a second window open for the rest of the game.
    MainMenuUIWindow::CloseIfOpen();
    while (IOSUsernameSignupUIWindow::IsOpen() || _isCreatingAccount) co_await NextFrame();
}

Routine GameManager::SignInPlayedWithoutLogin(std::string username) {
    // Raised before the first wait, so that the loop in SignInAndroid cannot take the closed name
    // window for the end of the matter.
    _isCreatingAccount = true;
    LoadingScreenUIWindow::OpenWindow(Term("CREATING_ACCOUNT"), false);
    co_await NextFrame();
    // Id and name are both in place before SignInAndroid runs again; otherwise it would open the
    // name window once more.
    OptionsSaveLoad::Options.RandomIOSID = Application::DeviceUniqueIdentifier();
    OptionsSaveLoad::Options.IOSUsername = std::move(username);
    OptionsSaveLoad::SaveOptions();
    co_await SignInAndroid();
    _isCreatingAccount = false;
}

}  // namespace quelora
