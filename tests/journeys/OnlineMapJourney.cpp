/*
 * Plays a map that another player has published and checks what passes between the game, the
 * service and the translator. `SetUp` publishes the map and signs in; `Play` then loads it like
 * any online map, and `Hints` reads back the texts the objects ended up with. Many checks look at
 * the requests the server has recorded, including those that must not have been sent. Later tests
 * cut the connection, restart the game or damage its files to see what survives.
 */
#include <nlohmann/json.hpp>

#include "finding/interaction/InteractableObject.h"
#include "journeys/OnlineJourney.h"
#include "online/OnlineMapDataSaveLoad.h"
#include "platform/audio/AudioSource.h"
#include "platform/net/TranslationClient.h"

namespace quelora {
namespace {

using namespace testing;
using Records = OnlineMapDataSaveLoad;

/// Somebody else's map, and a player who is signed in.
class OnlineMapJourney : public OnlineJourney {
protected:
    void SetUp() override {
        SaveInfo map = FiveObjectives();
        // The second hint is emptied, so that a gap in the list would shift the later hints if it
        // were dropped.
        map.ObjectsSavingList[1].ObjectData[0].TooltipInfo.clear();
        Map->LevelName = "Old Mill";
        Map->Username = "Marian";
        Map->MapId = Publish(Map->Username, Map->LevelName, map);
        StartSignedIn();
    }

    void Play() {
        Run(DBManager::LoadRemoteLevel(Map));
        WaitUntilLoaded();
    }

    // Reads the objects in the order they were placed, which is the order of the hints in the
    // saved map.
    static std::vector<std::string> Hints() {
        std::vector<std::string> hints;
        for (const auto& placed : PlacedObjects())
            hints.push_back(placed->GetComponent<InteractableObject>()->TooltipToFindObject);
        return hints;
    }

    const std::vector<std::string> AuthorsHints{"Hint 0", "", "Hint 2", "Hint 3", "Hint 4"};
    // Tests change this record to steer a case, for instance its id or who created the map.
    const std::shared_ptr<MapInfo> Map = std::make_shared<MapInfo>();
};

TEST_F(OnlineMapJourney, HintsAreTranslatedOnceAndAnEmptyOneMovesNoOther) {
    AnswerWith(TRANSLATE,
               {R"({"translatedText": ["Null", "", "Zwei", "", "Vier"], "detectedLanguage": [{"language": "en"}]})"});
    Play();
    // The author's second hint was empty and stays so. The fourth came back without a translation
    // and keeps the author's "Hint 3", and the fifth still gets its own text.
    EXPECT_THAT(Hints(), ElementsAre("Null", "", "Zwei", "Hint 3", "Vier"));
    // All five hints are sent, the empty one too, which keeps their places. Comparing parsed JSON
    // leaves the order of the keys open.
    EXPECT_EQ(nlohmann::json::parse(Requests(TRANSLATE).at(0).at(0)), (nlohmann::json{{"q", AuthorsHints},
                                                                                      {"source", "auto"},
                                                                                      {"target", "en"},
                                                                                      {"format", "text"},
                                                                                      {"api_key", "translation-key"}}));

    StartSignedIn("Little John", {.Player = "john"});
    Play();
    EXPECT_THAT(Hints(), ElementsAre("Null", "", "Zwei", "Hint 3", "Vier"));
    // The second player gets the translation from the service's cache, so the translator has still
    // been asked just once.
    EXPECT_THAT(Requests(TRANSLATE), SizeIs(1));
}

TEST_F(OnlineMapJourney, ATranslationThatFailsLeavesTheAuthorsHintsAndCachesNothing) {
    // An error status, a page that is not JSON, too few entries, entries of the wrong type, and
    // brackets nested half a million deep.
    for (const Answer& answer : {Answer{"", 500}, Answer{"<html>"}, Answer{R"({"translatedText": ["Null"]})"},
                                 Answer{R"({"translatedText": [0, 1, 2, 3, 4]})"}, Answer{std::string(500'000, '[')}}) {
        AnswerWith(TRANSLATE, answer);
        Play();
        EXPECT_EQ(Hints(), AuthorsHints) << answer.Body.substr(0, 40);
    }
    AnswerWith(TRANSLATE, {.How = Answer::Manner::Stalled});
    GameManager::Instance->StartRoutine(DBManager::LoadRemoteLevel(Map));
    // The sixth request, after one from each of the five cases above: a failure caches nothing, so
    // every play asks again. The request must be on its way before time is moved on.
    RunUntil("the request", [&] { return Requests(TRANSLATE).size() == 6; });
    // One long frame uses up the time limit, so the test need not wait it out.
    Game().LongFrame(TranslationClient::TIME_LIMIT_SECONDS);
    WaitUntilLoaded();
    EXPECT_EQ(Hints(), AuthorsHints);
    EXPECT_THAT(Warnings(), Contains("We failed to translate the map").Times(6));
    EXPECT_THAT(Requests(Scripts::CacheTranslation), IsEmpty());
}

TEST_F(OnlineMapJourney, HintsFromTheServiceAndTheTranslatorAreShownOnOneLineAsTheyAreWritten) {
    SaveInfo map = FiveObjectives();
    // The bell character, the line break and the direction override each turn into one space. The
    // bell stands next to a real space, hence two spaces in "Bell  of".
    map.ObjectsSavingList[0].ObjectData[0].TooltipInfo = "Bell\x07 of\nthe\u202Emill";
    Map->LevelName = "Bell Tower";
    Map->MapId = Publish(Map->Username, Map->LevelName, map);
    const struct {
        std::string Script;
        Answer Reply;
        std::string FirstHint;
    } cases[] = {
        {TRANSLATE, {"", 500}, "Bell  of the mill"},
        {TRANSLATE,
         {R"({"translatedText": ["Glocke\u0007\r\nder\u2067M\u00fchle", "", "", "", ""]})"},
         "Glocke   der Mühle"},
        {Scripts::RequestTranslation, {"0Cloche\x1b[2J\u2028du\u202Dmoulin\x01"}, "Cloche [2J du moulin"},
    };
    // The order matters: the first case fails and leaves the cache empty, so the second still
    // reaches the translator. In the third the service itself answers, with a leading 0 that is
    // not part of the hint.
    for (const auto& [script, reply, hint] : cases) {
        AnswerWith(script, reply);
        Play();
        EXPECT_EQ(Hints().at(0), hint) << script;
    }
}

TEST_F(OnlineMapJourney, OnlyTheCacheSpellsTraditionalChineseWithoutAHyphen) {
    AnswerWith(TRANSLATE, {R"({"translatedText": ["一", "二"]})"});
    Run(LevelEditorSaveLoad::TranslateMap(1, {"One", "Two"}, "zh-TW"));
    EXPECT_THAT(Requests(Scripts::RequestTranslation), ElementsAre(Items{"1", "zhtw"}));
    // The cache takes all hints as one item, joined by the byte 1.
    EXPECT_THAT(Requests(Scripts::CacheTranslation), ElementsAre(Items{"1", "zhtw", "一\x01二"}));
    EXPECT_THAT(Requests(TRANSLATE).at(0).at(0), HasSubstr("zh-TW"));
}

TEST_F(OnlineMapJourney, ThePlayMusicStarts) {
    Play();
    Seconds(2);
    EXPECT_THAT(GameManager::Instance->GetComponent<AudioSource>()->Clip.Path(), StartsWith("Sound/GameMusic/"));
}

TEST_F(OnlineMapJourney, AVoteAndAReportStillCountWhenThePlayerLeavesAtOnce) {
    Play();
    GameManager::Instance->StartRoutine(DBManager::AddLikesToMap());
    GameManager::Instance->StartRoutine(DBManager::ReportMapForViolation());
    // The player leaves while both routines have only just started; their requests must still go
    // out.
    GameManager::Instance->ToggleMainMenu();
    WaitUntilSent();
    EXPECT_THAT(PublishedMaps(),
                ElementsAre(AllOf(Field(&DownloadedMapInfo::Likes, 1), Field(&DownloadedMapInfo::AmountPlayed, 1))));
    EXPECT_THAT(Requests(Scripts::ReportMapForViolation), ElementsAre(ElementsAre("1", _, _)));
}

TEST_F(OnlineMapJourney, AnAuthorsOwnPlayIsNotCountedAndEndsInTheirList) {
    Map->MapCreatedByLocalUser = true;
    Play();
    FindAllFive();
    RunUntil("my maps", [&] { return IsOpen("MyMapsUIWindow"); });
    // That nothing was sent can only be checked once the game has been quiet for long enough.
    WaitUntilSent();
    EXPECT_THAT(Requests(Scripts::PlayedAmountUpdateFile), IsEmpty());
    EXPECT_THAT(Requests(Scripts::ClearedAmountUpdateFile), IsEmpty());
}

TEST_F(OnlineMapJourney, OnesOwnMapPickedAtRandomIsPlayedAsFromMyMaps) {
    // The service knows every player by a name of their own.
    DBManager::UserName = Map->Username;
    // The record with `MapCreatedByLocalUser` is not used here, so the game must recognize the map
    // by its author's name. It is the only map on the service, so the random pick has to be this
    // one.
    Run(DBManager::LoadRandomRemoteLevel());
    WaitUntilLoaded();
    FindAllFive();
    RunUntil("my maps", [&] { return IsOpen("MyMapsUIWindow"); });
    WaitUntilSent();
    EXPECT_FALSE(IsOpen("VotingUIWindow"));
    EXPECT_THAT(Requests(Scripts::PlayedAmountUpdateFile), IsEmpty());
    EXPECT_THAT(Requests(Scripts::ClearedAmountUpdateFile), IsEmpty());
}

TEST_F(OnlineMapJourney, FinishingWithTheServiceGoneSaysSoAndLeadsToTheMainMenu) {
    Play();
    // The map is already loaded, so the loss of the service is first felt when it is finished.
    SetReachable(false);
    FindAllFive();
    WaitFor("OK_Btn");
    EXPECT_TRUE(Shows(Term("OFFLINE_NO_VOTE_ERROR_TEXT")));
    Click("OK_Btn");
    WaitUntilLoaded();
    EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
}

TEST_F(OnlineMapJourney, ARandomMapThatWasBegunIsPassedOverTenTimes) {
    Run(DBManager::LoadRandomRemoteLevel());
    WaitUntilLoaded();
    // One find is enough for the map to count as begun.
    Tap(Placed(0));
    GameManager::Instance->ToggleMainMenu();
    WaitUntilLoaded();

    GameManager::Instance->StartRoutine(DBManager::LoadRandomRemoteLevel());
    RunUntil(
        "a dialog", [&] { return IsShown("OK_Btn"); }, 2 * PATIENCE_IN_FRAMES);
    EXPECT_TRUE(Shows(Term("UNABLE_TO_FIND_UNPLAYED_MAP_TEXT")));
    // One request comes from the first play. The second search makes eleven, the first try and ten
    // more, as the service has no other map to offer.
    EXPECT_THAT(Requests(Scripts::RandomRemoteLoadFileScriptName), SizeIs(1 + 11));
    // The count must be back at 0, or the next search would give up too early.
    EXPECT_EQ(DBManager::MapsChecked, 0);
}

TEST_F(OnlineMapJourney, ADownloadPlaysWithoutTheServiceAndItsRecordsRememberThat) {
    Run(DBManager::DownloadRemoteLevel(Map));
    Records::AddFavoriteMap(*Map);
    SetReachable(false);
    Restart();
    Records::CollectFavoriteMaps();
    Run(DBManager::LoadDownloadedLevel(Map));
    // Without the service there is no translation, so the author's own texts are shown.
    EXPECT_EQ(Hints(), AuthorsHints);

    // The second restart shows that the play without a connection was written to disk and not just
    // kept in memory.
    Restart();
    Records::CollectFavoriteMaps();
    Records::CollectDownloadedMaps();
    // Changes the expected record only: both lists must say by themselves that the map was played.
    Map->Played = true;
    EXPECT_THAT(Records::FavoriteMaps, ElementsAre(Map->GetSerializableMapInfo()));
    EXPECT_EQ(Records::DownloadedMaps, Records::FavoriteMaps);

    Records::RemoveDownloadedMap(*Map);
    EXPECT_THAT(Files::List(DataPath("LocalFiles/DownloadedMaps")), IsEmpty());
    // The file is gone, so loading must end in a message and leave no record of a download.
    Run(DBManager::LoadDownloadedLevel(Map));
    EXPECT_THAT(Records::DownloadedMaps, IsEmpty());
    EXPECT_TRUE(Shows(Term("UNABLE_TO_DOWNLOAD_TEXT")));
}

TEST_F(OnlineMapJourney, DamagedRecordsAreAnEmptyListAndAreKeptWhenTheyAreNextWritten) {
    const std::string files[] = {DataPath("SaveFiles/OnlineMapInfo/FavoriteMaps.quelora"),
                                 DataPath("LocalFiles/OnlineMapInfo/DownloadedMapInfo.quelora")};
    for (const std::string& file : files) Put(file, "not records");
    Records::CollectFavoriteMaps();
    Records::CollectDownloadedMaps();
    // Reading alone must leave the damaged files as they are.
    for (const std::string& file : files) EXPECT_EQ(Files::Read(file).value(), "not records");

    Records::AddFavoriteMap(*Map);
    Run(DBManager::DownloadRemoteLevel(Map));
    Play();
    for (const std::string& file : files) {
        // The next write moves the old content aside under a new name, and the fresh file holds
        // just the one new record.
        EXPECT_EQ(Files::Read(file + ".damaged").value(), "not records");
        EXPECT_THAT(RecordEnvelope::Decode<DownloadedMapInfoList>(*Files::Read(file)).value().MapList, SizeIs(1));
    }
}

}  // namespace
}  // namespace quelora
