/*
 * Plays the game, or reports finds and completed maps straight to the achievement manager, and
 * checks which achievements are submitted and what is stored. Submissions are collected by the
 * fixture and emptied whenever they are taken, so each expectation covers only what came since the
 * last one. The stored record is read from its file, which shows when writing really happens.
 * Further cases cover a full disk, a damaged file and a recount from the progress files.
 */
#include "finding/interaction/InteractableObject.h"
#include "finding/objectives/ObjectiveManager.h"
#include "journeys/MapJourney.h"
#include "maps/ObjectivesSaveLoad.h"
#include "platform/scene/Scene.h"
#include "services/achievements/AchievementManager.h"
#include "support/FailingStorage.h"
#include "support/SubmittedAchievements.h"

namespace quelora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Names = std::vector<std::string>;

class AchievementsJourney : public MapJourney {
protected:
    Names TakeSubmitted() { return _submitted.Take(); }
    std::string FilePath() const { return DataPath("SaveFiles/Settings/AchievementData.quelora"); }
    AchievementSaveInfo Stored() const {
        // Throws, and so fails the test, if the file is missing or cannot be decoded.
        return Files::Read(FilePath()).and_then(RecordEnvelope::Decode<AchievementSaveInfo>).value();
    }
    static AchievementManager& Manager() { return *AchievementManager::Instance; }

    static std::shared_ptr<const LevelData> Story(const std::string& age, int maps, AchievementNames reward) {
        LevelData story{.CompletedLevelDataAchievement = reward};
        // The maps are named by the age and a number from 0, so a story "Own" of two has Own0 and
        // Own1.
        for (int i = 0; i < maps; ++i)
            story.LevelCollection.push_back({.DisplayName = age + std::to_string(i), .AgeName = age});
        return std::make_shared<LevelData>(story);
    }

private:
    SubmittedAchievements _submitted;
};

TEST_F(AchievementsJourney, PlayingAStoryMapToItsEndEarnsTheFirstOnes) {
    Start();
    for (const char* button : {"StartGameButton", "MainStory", "PlayButton"}) Click(button);
    WaitUntilLoaded();
    // A copy, so the loop below does not depend on what the finds do to the manager's own list.
    const auto objectives = ObjectiveManager::Instance->ObjectiveObjects;
    objectives.front().ObjectiveToFind->OnObjectClicked();
    EXPECT_THAT(TakeSubmitted(), ElementsAre("FindAnObjective"));

    for (const auto& objective : objectives) objective.ObjectiveToFind->OnObjectClicked();
    // Drops what the finds themselves earned. The map's achievement comes later, by the time the
    // window is shown.
    TakeSubmitted();
    WaitFor("ConfirmationWindow");
    EXPECT_THAT(TakeSubmitted(), ElementsAre("FindAllObjectivesOfAMap"));
    // The first objective was clicked twice but is counted once.
    EXPECT_EQ(Stored().ObjectivesFound.size(), objectives.size());
    EXPECT_THAT(Stored().CompletedMapNames.at(0).MapNames, ElementsAre(GameManager::Instance->CurrentLevelName));
}

TEST_F(AchievementsJourney, EachReportSubmitsInOrderAllThatItsCountHasEarned) {
    const auto story = Story("Later", 16, AchievementNames::FindAllObjectivesOfAllMaps);
    const struct {
        std::function<void(std::string)> Report;
        // Maps a count to the achievement that it newly earns. The keys are sorted, so the last
        // one is also how far the test has to count.
        std::map<int, std::string> Earned;
    } counts[] = {{[](std::string name) { Manager().ObjectiveFound("Map", name); },
                   {{1, "FindAnObjective"},
                    {10, "FindTenObjectives"},
                    {25, "FindTwentyFiveObjectives"},
                    {50, "FindFiftyObjectives"},
                    {100, "FindOneHundredObjectives"}}},
                  {[&](std::string name) { Manager().MapCompleted(story, "Later" + name); },
                   {{1, "FindAllObjectivesOfAMap"},
                    {5, "FindAllObjectivesOfFiveMaps"},
                    {10, "FindAllObjectivesOfTenMaps"},
                    {15, "FindAllObjectivesOfFifteenMaps"},
                    {16, "FindAllObjectivesOfAllMaps"}}},
                  {[](std::string name) { Manager().OnlineMapCompleted(name); },
                   {{1, "CompleteAnOnlineMap"},
                    {5, "CompleteFiveOnlineMaps"},
                    {10, "CompleteTenOnlineMaps"},
                    {25, "CompleteTwentyFiveOnlineMaps"},
                    {50, "CompleteFiftyOnlineMaps"}}}};
    Start();
    for (const auto& [report, earned] : counts) {
        Names expected;
        for (int count = 1; count <= earned.rbegin()->first; ++count) {
            // The list grows and is not reset: the tenth find submits the achievement for one find
            // again, followed by the one for ten.
            if (earned.contains(count)) expected.push_back(earned.at(count));
            // The second report of the same name must not raise the count, yet it submits the same
            // list again.
            for (int repeat = 0; repeat < 2; ++repeat) {
                // Names start at 0 to match those of the story, whose 16 maps run from Later0 to
                // Later15.
                report(std::to_string(count - 1));
                ASSERT_EQ(TakeSubmitted(), expected) << count;
            }
        }
    }
}

TEST_F(AchievementsJourney, AStoryIsEarnedByItsOwnMapsAlone) {
    Start();
    const auto other = Story("Other", 3, AchievementNames::FindAllEgyptianObjectives);
    const auto own = Story("Own", 2, AchievementNames::FindAllWesternObjectives);
    for (const char* map : {"Other0", "Other1"}) Manager().MapCompleted(other, map);
    // Other2 is reported under a story that does not contain it, so it completes neither story.
    for (const char* map : {"Own0", "Other2"}) Manager().MapCompleted(own, map);
    // Without a story the name alone must not count towards the reward of Own.
    Manager().MapCompleted(nullptr, "Own1");
    EXPECT_THAT(TakeSubmitted(), testing::Each("FindAllObjectivesOfAMap"));
    Manager().MapCompleted(own, "Own1");
    EXPECT_THAT(TakeSubmitted(), ElementsAre("FindAllObjectivesOfAMap", "FindAllWesternObjectives"));
}

TEST_F(AchievementsJourney, AFindIsWrittenASecondAfterTheLastOrWhenTheGameIsLeft) {
    // With this application id achievements are still recorded but not submitted, as the last
    // check shows.
    Start({.Settings = R"(application_id = "com.tarnwell.quelora")"});
    for (const char* objective : {"1", "2"}) {
        Manager().ObjectiveFound("Map", objective);
        Seconds(0.6);
    }
    // The first find is 1.2 seconds old by now but the second only 0.6. Each find starts the wait
    // anew, so nothing is written yet.
    EXPECT_THAT(Stored().ObjectivesFound, IsEmpty());
    Seconds(0.5);
    EXPECT_THAT(Stored().ObjectivesFound, ElementsAre("Map_1", "Map_2"));

    Manager().ObjectiveFound("Map", "3");
    // Losing the focus writes at once, without the wait.
    Scene::NotifyFocusChanged(false);
    EXPECT_THAT(Stored().ObjectivesFound, Contains("Map_3"));
    {
        // Writing fails while this object lives, and the time below is long enough for the delayed
        // attempt to fall within it.
        const FailingStorage fullDisk(0);
        Manager().ObjectiveFound("Map", "4");
        Seconds(1.1);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to achievement info data msg: ")));
    // The find that could not be written is still in memory, so the next write stores it too and
    // makes five.
    Manager().ObjectiveFound("Map", "5");
    Stop();
    EXPECT_EQ(Stored().ObjectivesFound.size(), 5);
    EXPECT_THAT(TakeSubmitted(), IsEmpty()) << "Only Google's store has achievements";
}

TEST_F(AchievementsJourney, ADamagedFileIsKeptAndTheNextStartRecountsFromTheProgressFiles) {
    Put(FilePath(), "not a record");
    Start();
    // The unreadable content is kept beside the file, and an empty record takes its place.
    EXPECT_EQ(Files::Read(FilePath() + ".damaged").value(), "not a record");
    // Unwrapped by hand down to the JSON, which pins the field names as they are on disk.
    EXPECT_EQ(
        Files::Read(FilePath())
            .and_then([](const std::string& text) { return RecordEnvelope::ReadStringStream(*Base64::Decode(text)); })
            .value(),
        R"({"ObjectivesFound":[],"CompletedMapNames":[],"CompletedAges":[],"CompletedOnlineMaps":[]})");

    for (const auto& map : LevelData::Load("LevelData")->LevelCollection) {
        // The medieval maps are completed and the others get one find each, so only the medieval
        // story is earned while the finds still add up to more than 25.
        const int finds = map.AgeName == "Medieval" ? map.ObjectivesInMap : 1;
        for (int i = 0; i < finds; ++i) ObjectivesSaveLoad::SaveCompletedObjective(std::to_string(i), map.DisplayName);
    }
    Restart();
    Seconds(2);
    const Names submitted = TakeSubmitted();
    // The exact list depends on the level data, so only these are required.
    EXPECT_THAT(submitted, testing::IsSupersetOf(
                               {"FindAllObjectivesOfAMap", "FindAllMedievalObjectives", "FindTwentyFiveObjectives"}));
    EXPECT_THAT(submitted, Not(Contains("FindAllCavemenObjectives")));
}

}  // namespace

}  // namespace quelora
