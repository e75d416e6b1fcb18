/*
 * Checks windows beside the main game: the rating prompt, the credits, the privacy notice and the
 * account that becomes the online identity. Each test launches the game with the settings it
 * needs, works the window, and looks at the opened links or the stored options. Several launch
 * again, because what they check is what the game remembers between runs.
 */
#include "frame/GameManager.h"
#include "journeys/Journey.h"
#include "maps/LevelEditorSaveLoad.h"
#include "maps/OptionsSaveLoad.h"
#include "online/DBManager.h"
#include "platform/device/Application.h"
#include "platform/ui/screens/AlertDialog.h"
#include "services/accounts/AndroidClass.h"
#include "support/UnreadableLabels.h"

namespace quelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SideWindowsJourney = Journey;

TEST_F(SideWindowsJourney, TheThirdLaunchAndNoOtherAsksForARating) {
    for (int launch = 1; launch <= 4; ++launch) {
        Start({.Size = {1024, 768}, .KeepsRatePrompt = true});
        // The data is kept from one turn to the next, so the launches add up: only the third shows
        // the prompt, and the fourth shows that it does not return.
        ASSERT_EQ(Shows("Rate Quelora"), launch == 3) << launch;
        if (launch != 3) continue;
        Shot("rate-prompt");
        EXPECT_THAT(UnreadableLabels(), IsEmpty());
        // While the prompt is up, the button beneath it must not react. The same button works once
        // the prompt has been declined.
        Tap(Find("OptionsButton"));
        EXPECT_FALSE(IsOpen("GeneralOptionsUIWindow"));
        Key("Left");
        Key("Enter");
        Seconds(1);
        EXPECT_FALSE(AlertDialog::IsShown());
        EXPECT_THAT(Application::OpenedUrls(), IsEmpty());
        Click("OptionsButton");
        EXPECT_TRUE(IsOpen("GeneralOptionsUIWindow"));
    }
}

TEST_F(SideWindowsJourney, TheCreditsLeadToTheStoreThatTheGameCameFrom) {
    const std::pair<std::string, std::string> stores[] = {{"com.Tarnwell.Quelora", "market://details?id="},
                                                          {"com.tarnwell.quelora", "amzn://apps/android?p="},
                                                          {"com.tarnwell.quelorahuawei", "appmarket://details?id="}};
    for (const auto& [id, prefix] : stores) {
        Start({.Settings = "application_id = '" + id + "'"});
        Click("CreditsButton");
        Click("RateButton");
        // Escape turns the question down without opening anything, so the link accepted afterwards
        // is the only one in the list.
        Key("Escape");
        Click("RateButton");
        Click("DefaultButton");
        EXPECT_THAT(Application::OpenedUrls(), ElementsAre(prefix + id));
        // After the store was opened once, the button no longer asks.
        Click("RateButton");
        EXPECT_FALSE(AlertDialog::IsShown());
        Key("Escape");
        EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
    }
}

TEST_F(SideWindowsJourney, ThePrivacyNoticeLinksToItsPagesAndIsShownOnce) {
    Start({.Settings = "[links]\nprivacy = 'https://example.org/p'\nlicence = 'https://example.org/l'"});
    GameManager::Instance->StartRoutine(LevelEditorSaveLoad::FirstTimeOpen());
    for (const char* button : {"Privacy_Btn", "EULA_Btn", "Continue_Btn"}) Click(button);
    EXPECT_THAT(Application::OpenedUrls(), ElementsAre("https://example.org/p", "https://example.org/l"));

    Restart();
    GameManager::Instance->StartRoutine(LevelEditorSaveLoad::FirstTimeOpen());
    // Nothing can be waited for when no window is expected, so a few frames give it the chance to
    // appear.
    Frames(10);
    EXPECT_FALSE(IsOpen("PrivacyPolicyUIWindow"));
}

TEST_F(SideWindowsJourney, OnlyAnAccountThatSignedInBecomesTheOnlineIdentity) {
    Start();
    // A failed authentication logs nobody in, and the device's identifier serves as the identity
    // instead. The restart shows that it was stored.
    AndroidClass::ProcessAuthentication(false);
    EXPECT_FALSE(DBManager::LoggedIn());
    AndroidClass::InitialiseGoogleAccount();
    EXPECT_EQ(DBManager::UniqueID, Application::DeviceUniqueIdentifier());
    EXPECT_EQ(DBManager::Console, 5);
    Restart();
    EXPECT_EQ(OptionsSaveLoad::Options.RandomIOSID, Application::DeviceUniqueIdentifier());
}

}  // namespace

}  // namespace quelora
