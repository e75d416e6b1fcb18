/*
 * Exercises the window in which a player picks a map of a story, and the way there through the
 * list of stories. The fixture builds its own story, saves finds for its maps and then opens the
 * window, which decides from the sum of finds which maps are unlocked. Finds and the remembered
 * map therefore have to be in place before Open; tests that change the story do so before it too.
 * Results are read from the scene objects and from the window's MapToPlayIndex.
 */
#include "finding/selection/MapSelectionUIWindow.h"
#include "frame/GameManager.h"
#include "frame/common/Term.h"
#include "journeys/Journey.h"
#include "maps/LevelData.h"
#include "maps/ObjectivesSaveLoad.h"
#include "maps/OptionsSaveLoad.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Label.h"
#include "support/UnreadableLabels.h"

namespace quelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A story of sixteen maps with eight objectives each, all made of the first real map.
class MapSelectionTest : public Journey {
protected:
    void SetUp() override {
        Start();
        // A copy, so that the changes below leave the loaded story as it was.
        Story = std::make_shared<LevelData>(*LevelData::Load("LevelData"));
        auto& maps = Story->LevelCollection;
        // The element is copied first because assign must not be given a reference into the vector
        // it overwrites.
        maps.assign(16, LevelData::LevelTypeData(maps.front()));
        for (int i = 0; i < std::ssize(maps); ++i) {
            maps[i].DisplayName = fmt::format("Map-{}", i);
            maps[i].AgeName = std::array{"Cavemen", "Egypt", "Medieval", "Western"}[i / 4];
            maps[i].ObjectivesInMap = 8;
            // Map 1 needs 4 finds in the whole story, map 4 needs 16 and map 9 needs 36. The tests
            // derive what is locked from this.
            maps[i].RequiredFinds = i * 4;
        }
    }

    void HaveFound(const std::vector<int>& findsPerMap) {
        for (size_t map = 0; map < findsPerMap.size(); ++map) {
            for (int i = 0; i < findsPerMap[map]; ++i) {
                // Finds are stored by display name, which is why the fixture gives each map its
                // own.
                ObjectivesSaveLoad::SaveCompletedObjective(std::to_string(i), Story->LevelCollection[map].DisplayName);
            }
        }
    }
    void Open(int remembered = 0) {
        OptionsSaveLoad::Options.LastPlayedInLevelData["LevelData"] = remembered;
        GameManager::CloseAllWindows();
        MapSelectionUIWindow::OpenWindow(Story, false);
        Frames(3);
    }
    void Answer(const char* button) {
        Seconds(0.3);
        Click(button);
    }

    // All maps are copies of one and share its FileName, so a single name finds all their buttons,
    // in the order of the story.
    std::vector<SceneObject*> Maps() const { return FindAll("Content/" + Story->LevelCollection[0].FileName); }
    SceneObject& Map(int index) const { return *Maps().at(index); }
    /// What the map's button says: its finds, or what is missing to unlock it.
    std::string State(int index) const {
        const bool locked = Map(index).Find("Lock")->IsActive();
        // Label alone would mean the fixture's function of that name, so the type is qualified.
        return (locked ? "locked " : "") + Map(index).Find<quelora::Label>(locked ? "Lock/Number" : "Finds")->Text;
    }
    // Follows the share of objectives found: 8 of 8 gives 100, 4 of 8 gives 0 and none gives -100.
    float FlagHeight(int index) const { return Map(index).Find("Flag/Flag_Flag")->GetRect()->AnchoredPosition.y; }
    bool HasStar(int index) const { return Map(index).Find("Level_Mark/Mark_Star")->IsActive(); }
    static int Chosen() { return MapSelectionUIWindow::ActiveUIWindow->MapToPlayIndex; }

    std::shared_ptr<LevelData> Story;
};

TEST_F(MapSelectionTest, EachMapShowsItsFindsOrWhatIsMissing) {
    HaveFound({8, 4, 1});
    Open(2);
    Shot("MapStrip");
    // The finds add up to 8 + 4 + 1 = 13. Map 3 needs 12 and is open, map 4 needs 16 and lacks 3.
    EXPECT_THAT((std::array{State(0), State(1), State(3), State(4)}), ElementsAre("8/8", "4/8", "0/8", "locked 3"));
    EXPECT_THAT((std::array{FlagHeight(0), FlagHeight(1), FlagHeight(3)}), ElementsAre(100, 0, -100));
    EXPECT_THAT((std::array{HasStar(0), HasStar(1), HasStar(4)}), ElementsAre(true, false, false));
    EXPECT_EQ(Map(4).Find<Image>("Diorama/Picture")->Color, Color::Black());
    EXPECT_EQ(Label("StoryFinds"), "13/128");
    EXPECT_EQ(Find("Pointy").Position(), Map(2).Find("Level_Mark")->Position());
    EXPECT_THAT(UnreadableLabels(), IsEmpty());

    Click(Map(4));
    EXPECT_EQ(Chosen(), 2);
}

TEST_F(MapSelectionTest, AMapWithoutObjectivesHasNoStarAndALoweredFlag) {
    // With no objectives the share would be 0 of 0, which must count neither as complete nor as
    // half done.
    Story->LevelCollection[0].ObjectivesInMap = 0;
    Open();
    EXPECT_EQ(FlagHeight(0), -100);
    EXPECT_FALSE(HasStar(0));
}

TEST_F(MapSelectionTest, OnlyAQuickSecondPressPlays) {
    HaveFound({4});
    Open();
    Click(Map(1));
    Seconds(0.4);
    Click(Map(1));
    EXPECT_FALSE(IsOpen("LoadingScreenUIWindow"));
    // The press after the pause began a new pair, so this quick one completes it and plays.
    Click(Map(1));
    EXPECT_TRUE(Shows(Term("LOADING_TEXT") + " " + Term(Story->LevelCollection[1].TranslationKey)));

    Restart();
    EXPECT_EQ(OptionsSaveLoad::Options.GetLastPlayedLevel("LevelData"), 1);
}

TEST_F(MapSelectionTest, ARememberedMapThatIsLockedCannotBeStarted) {
    HaveFound({5});
    // Five finds open map 1, which needs 4, but not map 2, which needs 8, so the choice falls back
    // from 9 to 1.
    Open(9);
    EXPECT_EQ(Chosen(), 1);

    // Forces the locked map past the window's own choice, so that the button has to refuse it by
    // itself.
    MapSelectionUIWindow::ActiveUIWindow->MapToPlayIndex = 9;
    Click("PlayButton");
    EXPECT_FALSE(IsOpen("LoadingScreenUIWindow"));
}

TEST_F(MapSelectionTest, ARememberedMapPastTheEndSelectsNothing) {
    // The sixteen maps have the indices 0 to 15, so 16 is the first one past the end.
    Open(16);
    EXPECT_FALSE(IsShown("Pointy"));
    EXPECT_THAT(TakeErrors(), ElementsAre("MapIndex larger than amount of maps: 0"));
    Click(Map(0));
    EXPECT_TRUE(IsShown("Pointy"));
}

TEST_F(MapSelectionTest, ResettingAMapAsksFirstAndLocksWhatItHadOpened) {
    HaveFound({4, 0, 6});
    Open(1);
    Click("ResetMapButton");
    EXPECT_FALSE(GameManager::IsDialogOpen()) << "there is nothing to reset";

    Click(Map(2));
    Click("ResetMapButton");
    Answer("No_Btn");
    EXPECT_EQ(State(2), "6/8");

    Click("ResetMapButton");
    Answer("Yes_Btn");
    // Without the 6 finds of map 2 only 4 are left. Map 1 still opens, while map 2 needs 8 and
    // locks itself again.
    EXPECT_THAT((std::array{State(0), State(1), State(2)}), ElementsAre("4/8", "0/8", "locked 4"));
    // The strip is filled anew after a reset and must not keep the old buttons beside the new
    // ones.
    EXPECT_EQ(Maps().size(), 16u);
    EXPECT_EQ(Chosen(), 1);
    Click(Map(0));
    EXPECT_FALSE(IsOpen("LoadingScreenUIWindow")) << "one click was handled twice";
}

TEST_F(MapSelectionTest, ResettingTheStoryStartsItFromItsFirstMap) {
    HaveFound({8, 8, 8, 8});
    Open(7);
    // Map 7 has to be scrolled into view when the window opens on it.
    EXPECT_TRUE((Rect{{0, 0}, {1280, 720}}).Contains(Area(Map(7)).Center()));
    Click("ClearProgressButton");
    Answer("Yes_Btn");
    EXPECT_THAT((std::array{State(0), State(1)}), ElementsAre("0/8", "locked 4"));
    EXPECT_EQ(Chosen(), 0);
}

TEST_F(MapSelectionTest, KeysAloneChooseAndStartAMap) {
    HaveFound({8, 8, 8});
    Open();
    // The 24 finds open the maps up to 6, so five steps from map 0 end on one that can be chosen.
    for (int i = 0; i < 5; ++i) Key("Right");
    Key("Enter");
    EXPECT_EQ(Chosen(), 5);
    Key("Down");
    EXPECT_EQ(Selection(), "PlayButton");
    Key("Enter");
    EXPECT_TRUE(IsOpen("LoadingScreenUIWindow"));
}

using StorySelectionTest = Journey;

TEST_F(StorySelectionTest, EveryStoryLeadsToItsMapsAndBack) {
    Start();
    Click("StartGameButton");
    EXPECT_THAT(UnreadableLabels(), IsEmpty());
    const size_t stories = FindAll("Face/Title").size();
    ASSERT_GT(stories, 0u);
    for (size_t i = 0; i < stories; ++i) {
        // Looked up again in each round, because the list has been left and reopened since the
        // last one.
        const SceneObject& title = *FindAll("Face/Title")[i];
        const std::string name = title.GetComponent<quelora::Label>()->Text;
        Click(title);
        EXPECT_EQ(Label("Panel/Title"), name);
        EXPECT_THAT(UnreadableLabels(), IsEmpty());
        Click("BackButton");
    }
    Click("BackButton");
    EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
}

}  // namespace
}  // namespace quelora
