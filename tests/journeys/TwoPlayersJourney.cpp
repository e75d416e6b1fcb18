/*
 * Follows one map between two players who share a service: Marian proves and publishes it, Robin
 * finds, plays, rates and downloads it, and Marian reads the counts and deletes it. Each method is
 * one chapter that relies on what the earlier ones left at the service and in the players' own
 * data, so their order is fixed. Starting with another player's name switches the data folder
 * while the service keeps its maps. Other players act through Tell and Publish, without windows.
 */
#include "finding/bar/ObjectiveUI.h"
#include "journeys/SharingJourney.h"

namespace quelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TwoPlayersJourney : public SharingJourney {
protected:
    static constexpr auto MAP = "Goose Green";

    void MarianProvesAndPublishesHerMap() {
        // The map must lie in Marian's folder before the game starts, so that the editor can offer
        // it for loading.
        Put(DataPath("SaveFiles/Maps/Village.quelora", "marian"), RecordEnvelope::Encode(FiveObjectives()));
        Start(Online({.Player = "marian"}));
        ProveVillageAs("Maid Marian");
        EXPECT_EQ(Label("RemoteSaveMapName"), "Village");
        // Friar Tuck already has a map of this name. The refusal leaves the window open, and
        // PublishAs types another name into it.
        Fill("RemoteSaveMapName", "Old Mill");
        Key("Enter");
        Acknowledge("NAME_TAKEN_TEXT");
        PublishAs(MAP);
        EXPECT_FALSE(IsOpen("RemoteSaveUIWindow"));
    }

    void RobinFindsIt() {
        Start(Online({.Player = "robin"}));
        GoOnlineAs("Robin Hood");
        OpenBrowser();
        // The liked map comes first at the start. By date the order turns round, as Marian's was
        // published later.
        EXPECT_THAT(Names(), ElementsAre("Old Mill", MAP));
        OrderBy("MOST_RECENT");
        EXPECT_THAT(Names(), ElementsAre(MAP, "Old Mill"));
        Choose("PlayedLevelsButton");
        EXPECT_THAT(Names(), IsEmpty());
        Choose("NotPlayedButton");
        // Part of a name in lower case is enough to find Friar Tuck. Fill does not wait for the
        // list as Choose does, so the wait follows by hand.
        Fill("SearchPlayerInput", "tuck");
        WaitForList();
        EXPECT_THAT(Names(), ElementsAre("Old Mill"));
        Choose("AllMapsButton");
        Fill("SearchMapInput", "goose");
        WaitForList();
        EXPECT_THAT(Names(), ElementsAre(MAP));
        EXPECT_EQ(Label("NameOfThePlayer"), "Maid Marian");
    }

    void RobinPlaysItInHisLanguageAndVotes() {
        // The reply is set before the map opens. Its texts follow the order of the objectives, so
        // index 1 shows "Clue B".
        AnswerWith(TRANSLATE, {R"({"translatedText": ["Clue A", "Clue B", "Clue C", "Clue D", "Clue E"]})"});
        PlayFromBrowser(MAP);
        Seconds(1);
        Click(*ObjectiveUI::ActiveUIWindow->ObjectivesUIList.at(1));
        EXPECT_EQ(Label("ObjectiveTooltipText"), "Clue B");
        Click("ObjectiveTooltip");
        FindEverything();

        Click("DislikeButton");
        // The first vote has to arrive before the second is given. The like then replaces the
        // dislike, and Marian later sees 1 and 0.
        WaitUntilSent();
        Click("LikeButton");
        Click("VotingUIWindow/FavoriteMapButton");
        WaitUntilSent();
        Click("QuitButton");
        WaitUntilGone("VotingUIWindow");
        WaitForList();
        EXPECT_EQ(Stars(MAP), 5);
        EXPECT_TRUE(Entry(MAP, "Played").IsActive());
        EXPECT_TRUE(Entry(MAP, "Cleared").IsActive());
        EXPECT_FALSE(Entry("Old Mill", "Played").IsActive());
    }

    void RobinKeepsIt() {
        Choose("FavoriteMapsButton");
        EXPECT_THAT(Names(), ElementsAre(MAP));
        // The downloaded copy is what Robin can still play when the network is gone.
        Download(MAP);
    }

    void RobinPlaysItWithTheNetworkGone() {
        SetReachable(false);
        Restart();
        GoOnline();
        Acknowledge("UNABLE_TO_CONNECT_TEXT");
        OpenBrowser();
        // Without the service the browser lists only what was downloaded, so "Old Mill" is
        // missing.
        EXPECT_THAT(Names(), ElementsAre(MAP));
        ReplayFromBrowser(MAP);
        FindEverything();
        Acknowledge("OFFLINE_NO_VOTE_ERROR_TEXT");
        WaitFor("MainMenuWindow");
        // Marian's chapter needs the service again.
        SetReachable(true);
    }

    void MarianSeesTheCountsAndDeletesIt() {
        Start(Online({.Player = "marian"}));
        GoOnline();
        OpenMyMaps();
        EXPECT_THAT(Names(), ElementsAre(MAP));
        // Robin's first play and Little John's: the service never hears of the one with the network gone.
        EXPECT_EQ(Label("ClearPercent"), "50%");
        Click(Entry(MAP));
        EXPECT_THAT((Texts{Label("LikeText"), Label("DislikeText"), Label("PlayedText"), Label("ClearedText")}),
                    ElementsAre("1", "0", "2", "1"));
        Key("Escape");
        EXPECT_FALSE(IsOpen("MapInformationUIWindow"));

        Click("DeleteButton");
        // Answering no must send nothing. Only the second attempt, answered with yes, removes the
        // map.
        Click("2Buttons/No_Btn");
        EXPECT_THAT(Requests(Scripts::RemovePlayerMadeMap), IsEmpty());
        Click("DeleteButton");
        Click("2Buttons/Yes_Btn");
        WaitFor("NoneAvailableText");
        EXPECT_THAT(Names(), IsEmpty());
    }
};

TEST_F(TwoPlayersJourney, AMapIsPublishedPlayedKeptAndDeleted) {
    // Gives the older map a like, which puts it ahead in Robin's first list.
    Tell("Little John", Scripts::LikesUpdateFile, Publish("Friar Tuck", "Old Mill"));

    MarianProvesAndPublishesHerMap();
    RobinFindsIt();
    RobinPlaysItInHisLanguageAndVotes();
    RobinKeepsIt();
    RobinPlaysItWithTheNetworkGone();
    // Marian's map is the last one published. This play is not a completion, so it raises only one
    // of her two counts.
    Tell("Little John", Scripts::PlayedAmountUpdateFile, PublishedMaps().back().MapId);
    MarianSeesTheCountsAndDeletesIt();

    EXPECT_THAT(PublishedMaps(), ElementsAre(testing::Field(&DownloadedMapInfo::LevelName, "Old Mill")));
    // Deleting the map at the service does not touch the copy that Robin downloaded.
    EXPECT_THAT(Files::List(DataPath("LocalFiles/DownloadedMaps", "robin")), ElementsAre("Goose Green_2.quelora"));
    EXPECT_THAT(Files::List(DataPath("LocalFiles/DownloadedMaps", "marian")), IsEmpty());
}

}  // namespace
}  // namespace quelora
