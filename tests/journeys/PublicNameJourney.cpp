/*
 * Checks the rules for public names, first on the rule itself and then through the windows that
 * ask for a user name or a map name. A refused name brings a message and leaves the field there
 * for another try, and no registration or name check goes out for it. The remaining tests turn
 * back at the user name and check that the main menu or the edited map is as it was.
 */
#include "journeys/SharingJourney.h"
#include "online/windows/PublicName.h"

namespace quelora {
namespace {

using testing::IsEmpty;

TEST(PublicName, IsOneLineOfLettersDigitsAndSpaces) {
    // "Robin" passes with five characters and "Tuck" fails with four, so the blank names are five
    // long: what they are made of refuses them, not their length. U+3164 is a letter to Unicode
    // although it shows as a blank. A wide or no-break space may stand inside a name but not at
    // its ends.
    const std::pair<std::string, bool> cases[] = {
        {"Robin", true},
        {"Robin of 1190", true},
        {"Робин Гуд", true},
        {"山の上の\u3000村", true},
        {"", false},
        {"Tuck", false},
        {" Robin", false},
        {"Robin ", false},
        {"Robin-Hood", false},
        {"Robin's", false},
        {"Robin\tHood", false},
        {"\tRobin", false},
        {"Robin\nHood", false},
        {"Robin\r", false},
        {"Robin\u0085A", false},
        {"Robin\u2028A", false},
        {"\u3000\u3000\u3000\u3000\u3000", false},
        {"\u00a0\u00a0\u00a0\u00a0\u00a0", false},
        {"\u3164\u3164\u3164\u3164\u3164", false},
        {"\u200b\u200c\u200d\u2060\ufeff", false},
        {"Robin\u00a0", false},
        {"\u2003Robin", false},
        {"\u3164Robin", false},
        {"Robin\u00a0Hood", true},
        {std::string(24, 'a'), true},
        {std::string(25, 'a'), false},
    };
    for (const auto& [name, isGood] : cases) {
        EXPECT_EQ(PublicName::IsWellFormed(name, PublicName::LONGEST_FOR_A_MAP), isGood) << name;
    }
}

using PublicNameJourney = SharingJourney;

TEST_F(PublicNameJourney, AUserNameIsRefusedUntilItKeepsTheRules) {
    Start(Online());
    Click("OnlineMaps");
    WaitFor("Username");
    // Each breaks the rules in its own way: empty, a sign that is no letter, a rude word in a
    // well-formed name, 26 characters, blanks alone, and a blank at the end.
    for (const std::string& name : Texts{"", "Robin_Hood", "Robin the wanker", std::string(26, 'a'),
                                         "\u3000\u3000\u3000\u3000\u3000", "Robin\u00a0"}) {
        Fill("Username", name);
        Click("OkButton");
        Acknowledge("INVALID_USERNAME_TEXT");
    }
    EXPECT_FALSE(GameManager::HasOnlineIdentity());
    // The longest there is. The field has made a space of the tab before the rules see it.
    Fill("Username", "Robin of Locksley\tand Kin");
    Click("OkButton");
    WaitFor("OnlineMenuUIWindow");
    // Entry 0 is the first registration sent, so a refused name that had gone out would stand here
    // instead. The accepted name has 25 characters, one more than a map's name may have.
    EXPECT_EQ(Requests(Scripts::RegisterPlayer).at(0).back(), "Robin of Locksley and Kin");
}

TEST_F(PublicNameJourney, TurningBackAtTheNameLeavesTheMainMenuAsItWas) {
    Start(Online());
    // Both ways back are tried in one run, so the second round also shows that the menu still
    // works after the first.
    for (const bool byKey : {true, false}) {
        Click("OnlineMaps");
        WaitFor("Username");
        byKey ? Key("Escape") : Click("BackButton");
        // Leaves time for a window that should not come to show itself before the checks.
        Seconds(1);
        EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
        EXPECT_FALSE(IsOpen("OnlineMenuUIWindow") || IsShown("Username") || GameManager::IsDialogOpen());
    }
    // No earlier attempt is still waiting, to open a menu of its own.
    GoOnlineAs("Robin");
    Click("BackButton");
    Seconds(3);
    EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
}

TEST_F(PublicNameJourney, AnAuthorWhoTurnsBackAtTheNameKeepsTheMap) {
    Edit(FiveObjectives().ObjectsSavingList);
    // The tutorial may or may not be open here. If it is, Space sends it away before the buttons
    // are clicked.
    if (IsOpen("EditorTutorialWindow")) Key("Space");
    Click("SaveLoadButton");
    Seconds(0.5);
    Click("PublishButton");
    Click("2Buttons/Yes_Btn");
    Click("IOSUsernameSignupUIWindow/BackButton");
    WaitFor("SaveLoadButton");
    EXPECT_FALSE(IsOpen("MainMenuUIWindow") || GameManager::IsMapPlayed());
    EXPECT_EQ(PlacedObjects().size(), 5u);
}

TEST_F(PublicNameJourney, ABadMapNameIsNeverSentAndCancelEndsThePublishing) {
    StartSignedIn();
    Put(MapPath("Village.quelora"), RecordEnvelope::Encode(FiveObjectives()));
    Load("Village");
    if (IsOpen("EditorTutorialWindow")) Key("Space");
    // Starts the check directly instead of through the editor's buttons.
    GameManager::Instance->StartRoutine(GameManager::Instance->StartRemoteSaveVerification());
    Acknowledge("COMPLETE_ALL_OBJECTIVES_TEXT");
    FindEverything();
    WaitFor("RemoteSaveMapName");

    for (const std::string& name :
         Texts{"Old Mill\t", std::string(25, 'a'), "\u00a0\u00a0\u00a0\u00a0\u00a0", "\u3000Old Mill", "Shitty Mill"}) {
        Fill("RemoteSaveMapName", name);
        Click("RemoteSaveButton");
        Acknowledge("INVALID_FILE_NAME_TEXT");
        // The rude name is wiped from the field, while the malformed ones stay there to be
        // corrected.
        EXPECT_EQ(Label("RemoteSaveMapName").empty(), name == "Shitty Mill");
    }
    EXPECT_THAT(Requests(Scripts::LevelExistCheck), IsEmpty());
    Click("Cancel");
    WaitFor("SaveLoadButton");
    EXPECT_FALSE(GameManager::Instance->IsSavingRemote);
    EXPECT_EQ(PlacedObjects().size(), 5u);
}

}  // namespace
}  // namespace quelora
