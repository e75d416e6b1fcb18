/*
 * Drives the online map browser and the player's own map list with clicks and keys, then checks
 * the screen, the files on the device and the requests that were sent. A test first arranges its
 * data, with Publish or AnswerWith for the service and Store for the lists kept on the device.
 * Then it signs in, goes online and opens the browser, often through Browse. SetReachable takes
 * the network away midway, and Restart separates what is kept on disk from what lived only in
 * memory.
 */
#include "drive/Inspection.h"
#include "journeys/SharingJourney.h"
#include "online/DBManager.h"
#include "platform/ui/controls/Button.h"
#include "support/FailingStorage.h"

namespace quelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MapBrowserJourney : public SharingJourney {
protected:
    // The script whose answers fill the browser, used both to set a reply and to look up the
    // requests made.
    static constexpr auto LIST = Scripts::CollectAllOnlineMaps;

    // Maps, canned answers and stored lists have to be in place before this call, because opening
    // the browser already asks for the first page.
    void Browse() {
        StartSignedIn();
        GoOnline();
        OpenBrowser();
    }

    // The button has to exist and carry a Button component, as the result of the lookup is
    // dereferenced unchecked.
    bool CanPress(std::string_view button) const { return Find(button).GetComponent<Button>()->IsInteractable(); }

    /// The filter, the two searches, the page and the order of the last request for a list.
    Texts LastQuery() const {
        // Needs at least one earlier request for a list. Item 6 is left out, so the five texts are
        // not one unbroken run of the request.
        const Items items = Requests(LIST).back();
        return {items.at(3), items.at(4), items.at(5), items.at(7), items.at(8)};
    }

    // Has to run before the game reads the list. The file is replaced as a whole, so a second call
    // for the same file does not add to the first.
    void Store(const std::string& file, std::vector<DownloadedMapInfo> maps) {
        Put(DataPath(file), RecordEnvelope::Encode(DownloadedMapInfoList{std::move(maps)}));
    }

    // Expects 25 maps with the first page showing: 20 on it and 5 on the second. It ends on the
    // first page again, so it can be called twice in a row.
    void ExpectPagesOfTwentyFive() {
        EXPECT_THAT(Names(), SizeIs(20));
        EXPECT_FALSE(CanPress("PreviousButton"));
        Choose("NextButton");
        EXPECT_THAT(Names(), ElementsAre("Map 21", "Map 22", "Map 23", "Map 24", "Map 25"));
        EXPECT_FALSE(CanPress("NextButton"));
        Choose("PreviousButton");
        EXPECT_EQ(Names().at(0), "Map 1");
    }
};

TEST_F(MapBrowserJourney, AnEntryShowsStarsAndHowOftenTheMapIsCleared) {
    constexpr int MOST = std::numeric_limits<int>::max();
    // The last four numbers are likes, dislikes, plays and clears. Stars are five times the share
    // of likes, cut down to a half: 3 of 4 gives 3.75 and shows 3.5, 2 of 3 gives 3.33 and shows
    // 3. Percentages are cut too, so 2 of 3 is 66%. 29 of 100 must stay 29%, although 0.29 * 100
    // falls just below 29 in double arithmetic.
    const std::vector<std::tuple<DownloadedMapInfo, float, std::string>> cases{
        {{"No votes", 1, "A", 0, 0, 0, 0}, 0, "-"},
        {{"One like", 2, "A", 1, 0, 3, 1}, 5, "33%"},
        {{"Three to one", 3, "A", 3, 1, 3, 2}, 3.5f, "66%"},
        {{"Two to one", 4, "A", 2, 1, 100, 29}, 3, "29%"},
        {{"Huge", 5, "A", MOST, MOST, MOST, MOST}, 2, "100%"},
    };
    std::vector<DownloadedMapInfo> maps;
    for (const auto& [map, stars, percent] : cases) maps.push_back(map);
    AnswerWith(LIST, {PageOf(maps)});
    Browse();
    for (const auto& [map, stars, percent] : cases) {
        // Likes plus dislikes of the huge map exceed an int. Its exact share gives 2.5 stars, so
        // half a star of rounding is allowed there and none elsewhere.
        EXPECT_NEAR(Stars(map.LevelName), stars, map.Likes == MOST ? 0.5 : 0) << map.LevelName;
        EXPECT_EQ(Inspection::TextOf(Entry(map.LevelName, "ClearPercent")), percent);
    }
}

TEST_F(MapBrowserJourney, NamesAreShownInTheOrderInWhichTheyAreWritten) {
    // U+202E forces the text after it to run right to left, so the first name would read "this is
    // reverse", and U+2067 opens a right-to-left stretch. Each is expected as a plain space, while
    // the Arabic letters stay as written.
    AnswerWith(LIST, {PageOf({{"\u202Eesrever si siht", 1, "Marian"}, {"خريطة القرية", 2, "\u2067Marian"}})});
    Browse();
    EXPECT_THAT(Names(), ElementsAre(" esrever si siht", "خريطة القرية"));
    EXPECT_EQ(Inspection::TextOf(Entry("خريطة القرية", "NameOfThePlayer")), " Marian");
}

TEST_F(MapBrowserJourney, TheServiceIsAskedForWhatThePlayerChose) {
    AnswerWith(LIST, {PageOf(ManyMaps(20), true)});
    Browse();
    Choose("NextButton");
    OrderBy("OLDEST");
    // Pages count from 0, so this is the second page. A new order keeps the page, unlike a search
    // or a filter.
    EXPECT_THAT(LastQuery(), ElementsAre("0", "", "", "1", "5"));
    Fill("SearchMapInput", "mill");
    WaitForList();
    // The search starts again at page 0 but keeps the order.
    EXPECT_THAT(LastQuery(), ElementsAre("0", "", "mill", "0", "5"));
    Choose("NextButton");
    Choose("ClearedButton");
    // Choosing a filter empties the search and returns to page 0. Moving to the next page
    // beforehand is what makes that reset visible.
    EXPECT_THAT(LastQuery(), ElementsAre("5", "", "", "0", "5"));

    // Leaves page 0 before the restart, so that the 0 expected afterwards shows that the page is
    // not remembered while the filter and the order are.
    Choose("NextButton");
    Restart();
    GoOnline();
    OpenBrowser();
    EXPECT_THAT(LastQuery(), ElementsAre("5", "", "", "0", "5"));
    EXPECT_TRUE(IsShown("ClearedButton/Chosen"));
    EXPECT_EQ(Label("OrderByDropdown"), Term("OLDEST"));
}

TEST_F(MapBrowserJourney, AReloadForgetsTheSelection) {
    Publish("Marian", "Old Mill");
    Publish("Marian", "New Mill");
    Browse();
    EXPECT_FALSE(CanPress("PlayButton"));
    Click(Entry(Names().at(0)));
    // A click on the favourite button of another entry must not take the selection away from the
    // first one.
    Click(Entry(Names().at(1), "FavoriteMapButton"));
    EXPECT_TRUE(CanPress("PlayButton"));

    OrderBy("OLDEST");
    EXPECT_FALSE(IsShown("ExampleButton/Chosen"));
    // With the selection gone, Play must start nothing and the browser must still be open.
    Click("PlayButton");
    EXPECT_TRUE(IsOpen("EditorLevelSelectionUIWindow"));
}

TEST_F(MapBrowserJourney, OnlyAQuickSecondClickOnTheSameEntryPlaysIt) {
    Publish("Marian", "Old Mill");
    Publish("Marian", "New Mill");
    Browse();
    Click(Entry("Old Mill"));
    // Long enough that the next click on Old Mill no longer counts as the second of a pair. The
    // click on New Mill follows at once but is on another entry, so it starts nothing either. Only
    // the repeated click on New Mill meets both conditions.
    Seconds(0.4);
    Click(Entry("Old Mill"));
    Click(Entry("New Mill"));
    ASSERT_FALSE(DBManager::CurrentMapInfo);
    Click(Entry("New Mill"));
    WaitFor("CompletedObjectiveLabel");
    EXPECT_EQ(DBManager::CurrentMapInfo->LevelName, "New Mill");
}

TEST_F(MapBrowserJourney, KeysAloneLeadToAMapAndBackOutOfIt) {
    Publish("Marian", "Old Mill");
    Publish("Marian", "New Mill");
    StartSignedIn();
    GoOnline();
    Key("Escape");
    Key("Enter");
    WaitForList();
    // Read before the keys are pressed, since the list is gone once the map plays.
    const std::string second = Names().at(1);
    for (const char* key : {"Down", "Down", "Enter", "Left", "Enter"}) Key(key);
    WaitFor("CompletedObjectiveLabel");
    WaitUntilLoaded();
    EXPECT_EQ(DBManager::CurrentMapInfo->LevelName, second);

    Key("Escape");
    Click("Content/OnlineMap");
    WaitFor("VotingUIWindow");
    // These keys have to close the voting window without any click, and the list must come back
    // after it.
    for (const char* key : {"Escape", "Enter", "Enter"}) Key(key);
    WaitUntilGone("VotingUIWindow");
    WaitForList();
    Key("Escape");
    EXPECT_TRUE(IsOpen("OnlineMenuUIWindow"));
    // Neither the browser nor the pause window may be left open behind the menu.
    EXPECT_FALSE(IsOpen("EditorLevelSelectionUIWindow") || IsOpen("IngamePauseUIWindow"));
}

TEST_F(MapBrowserJourney, FavouritesPastTheTwentiethAreReachedWithTheNetworkGone) {
    Store("SaveFiles/OnlineMapInfo/FavoriteMaps.quelora", ManyMaps(25));
    Browse();
    Choose("FavoriteMapsButton");
    ExpectPagesOfTwentyFive();
    // Favourites are paged from the list on this device, so the same walk through both pages must
    // work without the service.
    SetReachable(false);
    ExpectPagesOfTwentyFive();

    // The list of all maps does need the service, so it shows the connection text in place of
    // entries.
    Choose("AllMapsButton");
    EXPECT_EQ(Label("NoneWereFoundText"), Term("UNABLE_TO_CONNECT_TEXT"));
    // So too when the browser is opened after the network went.
    Click("BackButton");
    OpenBrowser();
    Choose("FavoriteMapsButton");
    ExpectPagesOfTwentyFive();
}

TEST_F(MapBrowserJourney, OfflineTheDownloadsAreListedByLikesAndPaged) {
    auto maps = ManyMaps(25);
    // Map 25 now comes first in the file, so finding Map 1 at the top shows that the list is
    // sorted and not shown in file order.
    std::ranges::reverse(maps);
    Store("LocalFiles/OnlineMapInfo/DownloadedMapInfo.quelora", maps);
    StartSignedIn();
    SetReachable(false);

    // The order matters: the first pass keeps the sign-in made while the network was there. The
    // second restarts without a network, which cannot sign in again and brings up a message.
    for (const bool isSignedIn : {true, false}) {
        if (!isSignedIn) Restart();
        GoOnline();
        if (!isSignedIn) Acknowledge("UNABLE_TO_CONNECT_TEXT");
        OpenBrowser();
        EXPECT_TRUE(IsShown("DownloadedMapsButton/Chosen"));
        // Being signed in decides this, not the network, so both buttons stay usable in the first
        // pass although the service is out of reach.
        EXPECT_EQ(CanPress("AllMapsButton"), isSignedIn);
        EXPECT_EQ(CanPress("StartRandomLevel"), isSignedIn);
        ExpectPagesOfTwentyFive();
    }
}

TEST_F(MapBrowserJourney, WhenAMapLeavesTheListTheOthersMoveUp) {
    Store("LocalFiles/OnlineMapInfo/DownloadedMapInfo.quelora", ManyMaps(22));
    StartSignedIn();
    SetReachable(false);
    GoOnline();
    OpenBrowser();
    Choose("NextButton");
    // On a map that is already downloaded this button removes it. The second page held Map 21 and
    // Map 22, so Map 22 remains.
    Click(Entry("Map 21", "DownloadMapButton"));
    EXPECT_THAT(Names(), ElementsAre("Map 22"));
    Click(Entry("Map 22", "DownloadMapButton"));
    // The second page is empty now, so the browser falls back to the first. Exactly 20 maps are
    // left, which makes it the only page.
    EXPECT_THAT(Names(), SizeIs(20));
    EXPECT_FALSE(CanPress("NextButton") || CanPress("PreviousButton"));
}

TEST_F(MapBrowserJourney, ADownloadOutlastsAReloadAndCanBeRemoved) {
    const std::string file = fmt::format("Old Mill_{}.quelora", Publish("Marian", "Old Mill"));
    Browse();
    Click(Entry("Old Mill", "DownloadMapButton"));
    // Reloads the list while the download is under way. The entry built anew must still change to
    // Remove when the download ends.
    Choose("NotPlayedButton");
    WaitFor("DownloadMapButton/Remove");
    EXPECT_THAT(Files::List(DataPath("LocalFiles/DownloadedMaps")), ElementsAre(file));

    Click(Entry("Old Mill", "DownloadMapButton"));
    EXPECT_FALSE(IsShown("DownloadMapButton/Remove"));
    EXPECT_THAT(Files::List(DataPath("LocalFiles/DownloadedMaps")), IsEmpty());
}

TEST_F(MapBrowserJourney, ADownloadThatIsAskedForTwiceIsListedOnce) {
    Publish("Marian", "Old Mill");
    Browse();
    Click(Entry("Old Mill", "DownloadMapButton"));
    // The reload gives a fresh entry that can be asked to download again before the first download
    // is done.
    Choose("NotPlayedButton");
    Click(Entry("Old Mill", "DownloadMapButton"));
    WaitUntilSent();
    // Both requests must really have gone out, otherwise the single entry below would prove
    // nothing.
    ASSERT_THAT(Requests(Scripts::LoadFileScriptName), SizeIs(2));
    Choose("DownloadedMapsButton");
    EXPECT_THAT(Names(), ElementsAre("Old Mill"));
}

TEST_F(MapBrowserJourney, ADownloadThatCannotBeStoredLeavesNoFileAndSaysSoAndTheNextOneIsKept) {
    const std::string file = fmt::format("Old Mill_{}.quelora", Publish("Marian", "Old Mill"));
    const std::string list = DataPath("LocalFiles/OnlineMapInfo/DownloadedMapInfo.quelora");
    Browse();
    {
        // The disk is full once the map's file is written, before the list's.
        const FailingStorage disk(FailingStorage::CALLS_OF_A_WRITE);
        Click(Entry("Old Mill", "DownloadMapButton"));
        WaitFor("1Button/OK_Btn");
        EXPECT_TRUE(disk.HasFailed());
    }
    Shot("download-not-stored");
    EXPECT_EQ(Label("TitleImage"), Term("ERROR_TITLE_TEXT"));
    Acknowledge("UNABLE_TO_SAVE_MAP_WRITE_FAIL_TEXT");
    // The map's file had been written already, so it has to be taken away again when the list
    // cannot be stored.
    EXPECT_THAT(Files::List(DataPath("LocalFiles/DownloadedMaps")), IsEmpty());
    EXPECT_FALSE(Files::Exists(list));

    GoOnline();
    OpenBrowser();
    Click(Entry("Old Mill", "DownloadMapButton"));
    WaitFor("DownloadMapButton/Remove");
    EXPECT_THAT(Files::List(DataPath("LocalFiles/DownloadedMaps")), ElementsAre(file));
    // After a restart the list can only come from its file, so this shows that the second attempt
    // was stored and not merely remembered.
    Restart();
    GoOnline();
    OpenBrowser();
    Choose("DownloadedMapsButton");
    EXPECT_THAT(Names(), ElementsAre("Old Mill"));
    EXPECT_TRUE(IsShown("DownloadMapButton/Remove"));
}

TEST_F(MapBrowserJourney, ADownloadThatFailsClosesTheBrowserButNotAMapThatIsBeingEdited) {
    Publish("Marian", "Old Mill");
    Put(MapPath("Village.quelora"), RecordEnvelope::Encode(FiveObjectives()));
    Browse();
    // A failed answer closes the browser, which is why the test has to go online again below.
    AnswerWith(Scripts::LoadFileScriptName, {"1"});
    Click(Entry("Old Mill", "DownloadMapButton"));
    Acknowledge("FAILED_TO_LOAD_ERROR_TEXT");
    GoOnline();
    OpenBrowser();

    AnswerWith(Scripts::LoadFileScriptName, {.How = Answer::Manner::Stalled});
    Click(Entry("Old Mill", "DownloadMapButton"));
    // Two counts the failed request above as well. The windows may close only once this one is
    // under way.
    RunUntil("the request", [&] { return Requests(Scripts::LoadFileScriptName).size() == 2; });
    GameManager::CloseAllWindows();
    Load("Village");

    // One frame as long as the stall limit lets the waiting request run out while the map is open
    // in the editor.
    Game().LongFrame(Http::STALL_SECONDS);
    Acknowledge("FAILED_TO_LOAD_ERROR_TEXT");
    // The message still appears, but the editor is not left for the menu and the five objects
    // stay.
    EXPECT_FALSE(IsOpen("MainMenuUIWindow"));
    EXPECT_THAT(PlacedObjects(), SizeIs(5));
}

TEST_F(MapBrowserJourney, EscapeLeavesMyMapsOnlyWhenNothingLiesOverThem) {
    Publish("Marian", "Old Mill");
    AnswerWith(Scripts::CollectAllOnlinePlayerMaps, {"0\tOld Mill\t1\tRobin\t0\t0\t0\t0"});
    StartSignedIn();
    GoOnline();
    OpenMyMaps();
    Click("DeleteButton");
    // The question about deleting lies on top, so Escape must neither leave the list nor answer
    // the question. The No button is still there to be clicked.
    Key("Escape");
    Click("No_Btn");
    Click("MapInfoButton");
    Key("Escape");
    EXPECT_FALSE(IsOpen("MapInformationUIWindow"));
    EXPECT_THAT(Names(), ElementsAre("Old Mill"));
    EXPECT_THAT(Requests(Scripts::RemovePlayerMadeMap), IsEmpty());
    Key("Escape");
    EXPECT_TRUE(IsOpen("OnlineMenuUIWindow"));
}

TEST_F(MapBrowserJourney, AMapThatWasCompletedOfflineCanBePlayedAgainFromItsCopy) {
    Publish("Marian", "Old Mill");
    Browse();
    Download("Old Mill");
    SetReachable(false);
    Restart();
    GoOnline();
    Acknowledge("UNABLE_TO_CONNECT_TEXT");
    OpenBrowser();
    PlayFromBrowser("Old Mill");
    FindEverything();
    Acknowledge("OFFLINE_NO_VOTE_ERROR_TEXT");
    WaitUntilLoaded();

    SetReachable(true);
    GoOnline();
    OpenBrowser();
    ReplayFromBrowser("Old Mill");
    // The one request is the download itself, so both plays used the copy on the device.
    EXPECT_THAT(Requests(Scripts::LoadFileScriptName), SizeIs(1));
}

TEST_F(MapBrowserJourney, AMapThatTheServiceCallsCompletedIsHiddenAgainFirst) {
    Publish("Marian", "Old Mill");
    Browse();
    PlayFromBrowser("Old Mill");
    FindEverything();
    // Leaving without a vote must lead back to the list, where the map is now replayed as a
    // completed one.
    Click("VotingUIWindow/QuitButton");
    WaitUntilGone("VotingUIWindow");
    WaitForList();
    ReplayFromBrowser("Old Mill");
}

TEST_F(MapBrowserJourney, ARecordThatIsCutShortCostsOnlyItself) {
    std::string reply = PageOf(ManyMaps(2));
    // Puts a record with only a name and an id behind the two whole ones, ahead of the last two
    // characters of the reply.
    AnswerWith(LIST, {reply.insert(reply.size() - 2, "\tBroken\t3")});
    AnswerWith(Scripts::CollectAllOnlinePlayerMaps,
               {"0\tFive\t1\tA\t5\t0\t1\t1\tOdd\t2\tA\tmany\t0\t1\t1\tNine\t3\tA\t9\t20\t1\t1\tBroken\t4"});
    Browse();
    EXPECT_THAT(Names(), ElementsAre("Map 1", "Map 2"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Leveldata for level: Broken is not complete."));
    Click("BackButton");
    OpenMyMaps();
    // Sorted by likes alone: Nine has 9 and Five has 5. With dislikes taken off, Nine would stand
    // at -11 and come last.
    EXPECT_THAT(Names(), ElementsAre("Nine", "Five"));
}

TEST_F(MapBrowserJourney, AVoteThatCannotBeSentLeavesOnlyTheMainMenu) {
    Publish("Marian", "Old Mill");
    Browse();
    Click("StartRandomLevel");
    WaitFor("CompletedObjectiveLabel");
    // Nothing else may be under way when the network goes, or the message could come from another
    // request than the vote.
    WaitUntilSent();
    Key("Escape");
    Click("Content/QuitButton");
    SetReachable(false);
    Click("LikeButton");
    Acknowledge("UNABLE_TO_CONNECT_TEXT");
    EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
    EXPECT_FALSE(IsOpen("VotingUIWindow"));
}

TEST_F(MapBrowserJourney, OnesOwnMapIsPlayedWithoutAVoteAndLeadsBackToTheList) {
    Publish("Marian", "Old Mill");
    AnswerWith(Scripts::CollectAllOnlinePlayerMaps, {"0\tOld Mill\t1\tRobin\t0\t0\t0\t0"});
    StartSignedIn();
    GoOnline();
    OpenMyMaps();
    // The first pass leaves through the pause window and the second finds everything. Both must
    // end in the list, from which the next pass starts.
    for (const bool finishes : {false, true}) {
        Click(Entry("Old Mill"));
        Click("Play_Btn");
        WaitFor("CompletedObjectiveLabel");
        WaitUntilLoaded();
        if (finishes) {
            FindEverything();
        } else {
            Key("Escape");
            Click("Content/OnlineMap");
        }
        WaitForList();
        EXPECT_TRUE(IsOpen("MyMapsUIWindow"));
    }
    EXPECT_THAT(Requests(Scripts::PlayedAmountUpdateFile), IsEmpty());
}

TEST_F(MapBrowserJourney, OnesOwnMapFoundAmongEveryonesIsPlayedAsFromMyMaps) {
    Put(DataPath("SaveFiles/Maps/Village.quelora"), RecordEnvelope::Encode(FiveObjectives()));
    Start(Online());
    ProveVillageAs("Robin Hood");
    PublishAs("Goose Green");
    Key("Escape");
    Click("Content/QuitButton");
    Click("2Buttons/Yes_Btn");
    WaitUntilLoaded();
    GoOnline();
    OpenBrowser();
    Click(Entry("Goose Green", "FavoriteMapButton"));
    Download("Goose Green");
    Click("BackButton");
    // The lists of favourites and downloads are kept on this device, and know the author only by name.
    bool wasFinished = false;
    for (const std::string_view list : {"AllMapsButton", "FavoriteMapsButton", "DownloadedMapsButton"}) {
        for (const bool finishes : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", list, finishes ? "finished" : "left"));
            OpenBrowser();
            Choose(list);
            wasFinished ? ReplayFromBrowser("Goose Green") : PlayFromBrowser("Goose Green");
            // Set only after the map has been started, since the pass that finishes it still
            // starts it as unfinished.
            wasFinished = wasFinished || finishes;
            Key("Escape");
            EXPECT_TRUE(IsShown("OnlineMap"));
            EXPECT_FALSE(IsShown("ReportMapButton"));
            if (finishes) {
                Click("Content/ContinueButton");
                FindEverything();
            } else {
                Click("Content/OnlineMap");
            }
            WaitForList();
            EXPECT_TRUE(IsOpen("MyMapsUIWindow"));
            EXPECT_FALSE(IsOpen("VotingUIWindow"));
            // Back to the online menu, from where the next pass opens the browser.
            Click("BackButton");
        }
    }
    // None of the six passes may count as a play or ask the service whether the map was completed.
    EXPECT_THAT(Requests(Scripts::PlayedAmountUpdateFile), IsEmpty());
    EXPECT_THAT(Requests(Scripts::HasCompletedMapFile), IsEmpty());
}

}  // namespace
}  // namespace quelora
