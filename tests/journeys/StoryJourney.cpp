/*
 * Plays the stories with the mouse alone, using the search of SeekerJourney to reach each
 * objective. One test follows the first two maps closely, with the lock between them and a restart
 * in the middle. The other plays the five stories from their first map to their last and compares
 * the achievements at the end. The expected counts, names and file names come from the same
 * LevelData that the game loads, so they follow changes to the maps.
 */
#include "finding/objectives/ObjectiveManager.h"
#include "journeys/SeekerJourney.h"
#include "maps/LevelData.h"
#include "platform/ui/controls/Button.h"
#include "support/SubmittedAchievements.h"
#include "support/UnreadableLabels.h"

namespace quelora {
namespace {

using testing::IsEmpty;

class StoryJourney : public SeekerJourney {
protected:
    static LevelData::LevelTypeData MapOfMainStory(std::size_t index) {
        return LevelData::Load("LevelData")->LevelCollection.at(index);
    }

    static std::string Count(int found, int of) { return std::to_string(found) + "/" + std::to_string(of); }

    bool CanBeChosen(const std::string& mapName) {
        return Find("Content/" + mapName).GetComponent<Button>()->IsInteractable();
    }

    /// Plays a whole story from its first map, and ends in the main menu.
    void PlayToTheEnd(const std::string& story, std::string_view storyButton) {
        const auto maps = LevelData::Load(story)->LevelCollection;
        // Only the first map is chosen from the menu. The later ones are reached through the
        // question at the end of the map before.
        PlayStoryMap(storyButton, maps.front().FileName);
        for (const auto& map : maps) {
            ASSERT_EQ(Label("MapName"), Term(map.TranslationKey));
            Shot("map-" + map.FileName);
            // Set back for each map, so that the two checks below speak of this map and not of the
            // story so far.
            _buildingsOpened = _blowsStruck = 0;
            SeekAll();
            EXPECT_EQ(Label("CompletedObjectiveLabel"), Count(map.ObjectivesInMap, map.ObjectivesInMap));
            EXPECT_GT(_buildingsOpened, 0) << "nothing is indoors in " << map.FileName;
            EXPECT_GT(_blowsStruck, 0) << "nothing is behind something that breaks in " << map.FileName;
            // The loop refers to the elements themselves, so comparing addresses recognises the
            // last map. Its closing question has two buttons and leads to the main menu, while the
            // others have three and lead on.
            Click(&map == &maps.back() ? "2Buttons/Yes_Btn" : "3Buttons/OK_Btn");
            WaitUntilLoaded();
        }
        WaitFor("StartGameButton");
    }
};

TEST_F(StoryJourney, FindsUnlockTheNextMapAndSurviveARestart) {
    Start();
    Shot("main-menu");
    const auto first = MapOfMainStory(0), second = MapOfMainStory(1);
    PlayStoryMap("MainStory", first.FileName);
    // The last entry of the bar is clicked, an objective that the loop below need not have found.
    Click(*FindAll("BottomBar/Scroll View/Viewport/Content").at(0)->Children().back());
    EXPECT_THAT(UnreadableLabels(), IsEmpty());
    Shot("hint");
    // Stops one find short of the lock: if the next map needs 5, objectives 0 to 3 are found and
    // the lock shows "4/5".
    for (int i = 0; i < second.RequiredFinds - 1; ++i) Seek(i);
    EXPECT_EQ(Label("LockInfo"), Count(second.RequiredFinds - 1, second.RequiredFinds));

    Restart();
    Click("StartGameButton");
    Click("MainStory");
    WaitFor("Content/" + second.FileName);
    // The finds survived the restart, but they are still one too few, so the next map stays
    // closed.
    EXPECT_FALSE(CanBeChosen(second.FileName));
    Click("PlayButton");
    WaitUntilLoaded();
    EXPECT_EQ(Label("CompletedObjectiveLabel"), Count(second.RequiredFinds - 1, first.ObjectivesInMap));

    // The one that was missing. The lock goes away while the first map is still being played.
    Seek(second.RequiredFinds - 1);
    Shot("found");
    WaitUntilGone("LockV2");
    Click("NextLevelButton");
    Click("Yes_Btn");
    WaitUntilLoaded();
    EXPECT_EQ(Label("MapName"), Term(second.TranslationKey));
    EXPECT_EQ(Label("CompletedObjectiveLabel"), Count(0, second.ObjectivesInMap));
}

TEST_F(StoryJourney, EveryObjectiveOfEveryMapCanBeFoundWithTheMouseAndEarnsEveryStoryAchievement) {
    SubmittedAchievements submitted;
    Start();
    PlayToTheEnd("LevelData", "MainStory");
    for (const std::string story : {"Viking", "Japan", "Rome", "Aztec"}) PlayToTheEnd(story, story + "Story");

    const auto earned = submitted.Take();
    for (const std::string_view name : EnumNames(AchievementNames{})) {
        // Works in both directions: names that begin with "Find" must have been earned at least
        // once, and the others not at all.
        EXPECT_EQ(std::ranges::count(earned, name) > 0, name.starts_with("Find")) << name;
    }
    EXPECT_THAT(Warnings(), IsEmpty());
}

}  // namespace
}  // namespace quelora
