/*
 * Checks that trying out a map from the editor leaves the map as its author had it. SetUp builds
 * the map and takes a snapshot. Each test then plays and disturbs it, leaves by another way (the
 * edit button, finding everything, or saving), and compares with the snapshot. The objects are
 * addressed by their position in the map, so Placed(1) is the crate throughout.
 */
#include "finding/interaction/InteractableBuilding.h"
#include "journeys/EditorJourney.h"
#include "platform/render/Renderer.h"

namespace quelora {
namespace {

class TestPlayJourney : public EditorJourney {
protected:
    void SetUp() override {
        // The first farmer's path turns a corner, the second paces inside the cottage, and the
        // cottage is mirrored, so the snapshot covers movement, scale and parentage.
        const std::vector<PositionSave> path{{0, -2}, {1, -2}, {1, -1}}, pacing{{-4, 0.3f}, {-3, 0.3f}};
        EditMap({{COTTAGE, {{.ObjectName = "0", .Location = {-4, 0}, .Scale = -1.2f}}},
                 {CRATE, {{.ObjectName = "1", .Location = {4, 1}}}},
                 {KEY, {{.ObjectName = "2", .IsObjective = true, .Location = {1, 3}}}},
                 {FARMER,
                  {{.ObjectName = "3", .Location = path[0], .MovingLocations = path, .Scale = 1.5f},
                   {.ObjectName = "4",
                    .Location = pacing[0],
                    .MovingLocations = pacing,
                    .Scale = 0.6f,
                    .ParentObjId = 0}}}});
        // Must be taken before the play starts, since it is the measure for what comes back.
        _before = Snapshot();
    }

    void PlayAndMakeAMess() {
        Select(Placed(1));
        Click("PlayButton");
        WaitUntilLoaded();
        // The place is read once, because the crate has nothing left to show after it breaks. Six
        // taps are more than its stages need.
        const Vec2 crate = OnScreen(Body(Placed(1)));
        for (int tap = 0; tap < 6; ++tap) Tap(crate);
        Select(Placed(0));
        Seconds(1.3);
        Shot("editor-test-play");
        // Makes sure that the crate is gone, one farmer has turned round and the other has walked
        // on. Otherwise an equal snapshot would prove nothing.
        ASSERT_EQ(Placed(1).GetComponentInChildren<Renderer>(), nullptr);
        ASSERT_LT(Placed(3).LocalScale.x, 0);
        ASSERT_GT(Placed(4).Position().x, -3.9f);
    }

    void ExpectEditingAsBefore() {
        WaitFor("UndoButton");
        EXPECT_FALSE(IsShown("EditButton"));
        EXPECT_EQ(Snapshot(), _before);
        EXPECT_TRUE(Placed(0).GetComponent<InteractableBuilding>()->IsShowingBuilding);
        // Selecting the crate shows that it is whole and that the editor responds to it again.
        Select(Placed(1));
        EXPECT_EQ(Label("ItemNameText"), "Crate");
    }

    std::vector<std::string> _before;
};

TEST_F(TestPlayJourney, TheEditButtonBringsBackTheMapAsItWas) {
    PlayAndMakeAMess();
    Key("Escape");
    Click("ContinueButton");
    Click("EditButton");
    ExpectEditingAsBefore();
}

TEST_F(TestPlayJourney, SoDoesFindingEverything) {
    PlayAndMakeAMess();
    // The key is the only objective, so this ends the play.
    Select(Placed(2));
    WaitFor("Yes_Btn");
    Answer("Yes_Btn");
    ExpectEditingAsBefore();
}

TEST_F(TestPlayJourney, AMapSavedDuringOneIsTheAuthors) {
    PlayAndMakeAMess();
    Key("Escape");
    Click("SaveGameButton");
    Click("SaveFileNameInput");
    Key("Ctrl+A");
    Type("Second");
    Click("SaveUIWindowMobile/SaveButton");
    // The file holds the map from before the play, not the broken crate or the farmers on their
    // way.
    EXPECT_EQ(Saved("Second"), _before);
    ExpectEditingAsBefore();
}

}  // namespace
}  // namespace quelora
