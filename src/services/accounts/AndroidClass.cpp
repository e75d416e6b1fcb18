/*
 * Signs the player in through the store account and copies its id and name into both the saved
 * options and DBManager. The three static flags carry the state of the attempt from
 * InitialiseGoogleAccount to ProcessAuthentication, which receives the answer.
 */
#include "services/accounts/AndroidClass.h"

#include "maps/OptionsSaveLoad.h"
#include "maps/records/ConsoleType.h"
#include "online/DBManager.h"
#include "platform/base/Log.h"
#include "platform/device/store/PlayerAccounts.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(AndroidClass);

void AndroidClass::InitialiseGoogleAccount() {
    OnlineConnectionStarted = true;
    // The last result stays in OnlineConnectionSuccessful until the new answer comes, so that flag
    // describes this attempt only once Completed is true again.
    OnlineConnectionCompleted = false;
    PlayerAccounts::Current().Activate(true);
    PlayerAccounts::Current().Authenticate(ProcessAuthentication);
}

void AndroidClass::ProcessAuthentication(bool success) {
    OnlineConnectionStarted = false;
    OnlineConnectionCompleted = true;
    OnlineConnectionSuccessful = success;
    // A refusal leaves the identity in the options and DBManager as it was.
    if (!success) return Log::Warning("Failed to authenticate");

    const PlayerAccounts::Player player = PlayerAccounts::Current().LocalPlayer();
    Log::Conceal(player.Id);
    DBManager::UniqueID = OptionsSaveLoad::Options.RandomIOSID = player.Id;
    DBManager::UserName = OptionsSaveLoad::Options.IOSUsername = player.Name;
    DBManager::Console = static_cast<int>(ConsoleType::Android);
    OptionsSaveLoad::SaveOptions();
}

void AndroidClass::SetCorrectNameId() {
    PlayerAccounts& accounts = PlayerAccounts::Current();
    accounts.Activate(false);
    Log::Error("Player name: {}", accounts.LocalPlayer().Name);
    Log::Error("Account name: {}", accounts.AccountName());
}

}  // namespace quelora
