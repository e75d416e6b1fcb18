/*
 * Pushes the editor to its limits in objects, objectives, history and scale, and then tries the
 * finer points of copying, gamepad focus and name order. The tests of the object and objective
 * limits start at or just below the limit, go one step further, and check both the refusal and
 * that the map before it is unharmed. EditTwentyOneProps and ExpectRefusal carry the shared parts
 * of that.
 */
#include "editor/window/LevelBuilderUIWindow.h"
#include "frame/input/PlayerInput.h"
#include "journeys/EditorJourney.h"

namespace quelora {
namespace {

using testing::SizeIs;

class EditorLimitsJourney : public EditorJourney {
protected:
    // Lays the props out in three rows of seven: number 9 has column 2 and row 1 and so stands at
    // (0, 0.5). Those numbered below the argument are objectives, and KEY + i gives each prop a
    // different object id.
    void EditTwentyOneProps(int objectives) {
        std::vector<ObjectSavingInfo> props;
        for (int i = 0; i < 21; ++i) {
            const int column = i % 7, row = i / 7;
            const PositionSave place(column * 1.5f - 3, row * 1.5f - 1);
            props.push_back(
                {KEY + i, {{.ObjectName = std::to_string(i), .IsObjective = i < objectives, .Location = place}}});
        }
        EditMap(props);
        Click("HideObjectives");
    }

    // Also closes the message, so that the test can go on with the map behind it.
    void ExpectRefusal() {
        EXPECT_TRUE(Shows(Term("MAX_OBJECTIVES_REACHED_TEXT")));
        Answer("OK_Btn");
    }
};

TEST_F(EditorLimitsJourney, AFullMapRefusesMoreAndCanStillBeEdited) {
    ObjectSavingInfo crates{CRATE};
    // Numbers 2 to 1998 make 1997 crates, which with the cottage and the key is 1999, one below
    // the limit. They start at x 12, clear of the places used near the origin.
    for (int i = 2; i < 1999; ++i) {
        const int column = i % 50, row = i / 50;
        crates.ObjectData.push_back({.ObjectName = std::to_string(i), .Location = {12 + column * 0.5f, row * 0.5f}});
    }
    EditMap({{COTTAGE, {{"0"}}}, {KEY, {{.ObjectName = "1", .Location = {0, 1}, .ParentObjId = 0}}}, crates});

    Select(Placed(0));
    Click("DuplicateButton");
    ExpectRefusal();
    EXPECT_THAT(Snapshot(), SizeIs(1999)) << "the key in the cottage counts too";

    const auto last = Place("MediumProps", "Crate", {-4, 0});
    const auto full = Snapshot();
    // Place would return the current selection as if the drop had worked, so the refused crate is
    // pulled out and dropped step by step.
    PullOut("MediumProps", "Crate");
    Lift();
    ExpectRefusal();
    EXPECT_THAT(Snapshot(), SizeIs(2000));

    Move(*last, {0, 2});
    EXPECT_NEAR(last->Position().y, 2, 0.01);
    // This undo takes back the move and the next one the crate, which shows that the refused
    // attempts left no step in the history.
    Click("UndoButton");
    EXPECT_EQ(Snapshot(), full);
    Click("UndoButton");
    EXPECT_THAT(Snapshot(), SizeIs(1999));
}

TEST_F(EditorLimitsJourney, UndoBringsBackNoTwentyFirstObjective) {
    EditTwentyOneProps(20);
    Select(Placed(19));
    Key("Delete");
    Key("Ctrl+Z");
    EXPECT_EQ(Label("BackgroundImage/Count"), "20/20");

    Key("Ctrl+Y");
    MakeObjective(Placed(20), "The newest");
    // Takes back the deletion of prop 19, an objective. With prop 20 marked meanwhile it would be
    // the twenty-first, so it has to return without its mark: 21 objects, but still 20 of 20.
    Key("Ctrl+Z");
    ExpectRefusal();
    EXPECT_EQ(Label("BackgroundImage/Count"), "20/20");
    EXPECT_THAT(Snapshot(), SizeIs(21));
}

TEST_F(EditorLimitsJourney, TwentyObjectivesAreTheMostEvenInOnePress) {
    EditTwentyOneProps(19);
    Select(Placed(19));
    TapHolding(quelora::Key::LeftCtrl, Placed(20));
    EXPECT_FALSE(IsShown("TopPanel"));
    EXPECT_EQ(Label("MapName"), "Village");

    LevelBuilderUIWindow::ActiveUIWindow->PressObjective();
    Frames(2);
    EXPECT_EQ(Label("BackgroundImage/Count"), "20/20");
    // One place was free for two unmarked props, so one is accepted and the other refused. The
    // refusal is answered first, and then the question about the accepted prop's hint.
    ExpectRefusal();
    Answer("No_Btn");
    Shot("editor-objectives");

    Key("Delete");
    // Delete takes both selected props, the new objective among them, which leaves the 19 from the
    // start.
    EXPECT_THAT(FindAll("ObjectiveButtonExample"), SizeIs(19));
    Click("ObjectiveButtonExample");
    EXPECT_EQ(Camera::Main()->Object().Position(), Placed(0).Position());

    Click("PlayButton");
    WaitUntilLoaded();
    EXPECT_FALSE(Area(Find("EditButton")).Overlaps(Area(Find("Shelf")))) << "the longest bar leaves the way back free";
}

TEST_F(EditorLimitsJourney, TheHistoryKeepsTheNewestFiftyOneSteps) {
    EditMap({{CRATE, {{"0"}}}});
    Select(Placed(0));
    for (int i = 0; i < 60; ++i) Key("F");
    for (int i = 0; i < 52; ++i) Key("Ctrl+Z");
    // Of 60 flips the last 51 can be undone, so the 52nd undo finds nothing. Nine flips remain, an
    // odd number, and the crate stays mirrored.
    EXPECT_THAT(LevelEditorPlayer::RedoStack, SizeIs(51));
    EXPECT_EQ(Placed(0).LocalScale.x, -1);
}

TEST_F(EditorLimitsJourney, ShrinkingStopsAtThreeTenthsAndKeepsTheMirror) {
    EditMap({{CRATE, {{.ObjectName = "0", .Scale = -0.5f}}}});
    Select(Placed(0));
    for (int i = 0; i < 4; ++i) Click("ScaleDownButton");
    // The saved scale is one signed number whose sign is the mirror, so -0.5 stands for (-0.5,
    // 0.5) and ends at (-0.3, 0.3).
    EXPECT_LT(Distance(Placed(0).LocalScale, {-0.3f, 0.3f}), 0.001f);
}

TEST_F(EditorLimitsJourney, CopiesKeepTheirLayoutWhenTheFirstOriginalIsGone) {
    EditMap({{KEY, {{.ObjectName = "0", .Location = {2, 1}}}}, {CRATE, {{.ObjectName = "1", .Location = {4, 2}}}}});
    const auto first = Place("Animals", "Sheep", {-3, 0});
    for (const int i : {0, 1}) TapHolding(quelora::Key::LeftCtrl, Placed(i));
    Key("Ctrl+C");
    Key("Ctrl+Z");
    Key("Delete");
    ASSERT_FALSE(first);

    Hover(OnScreen({-4, -2}));
    Key("Ctrl+V");
    // The sheep was selected first but is gone, so the key takes the pointer's place. The crate
    // keeps its offset of (4 - 2, 2 - 1) = (2, 1) from the key and lands at (-2, -1).
    EXPECT_THAT(Snapshot(), testing::IsSupersetOf({testing::StartsWith("2301 at -4.00,-2.00"),
                                                   testing::StartsWith("2402 at -2.00,-1.00")}));
}

TEST_F(EditorLimitsJourney, AGamepadComesBackToTheButtonItLastPressed) {
    EditMap({});
    const PlayerInput& input = *GameManager::Instance->PlayerInputComponent;
    input.ClickMenuActivationTop.Raise();
    EXPECT_EQ(LevelBuilderUIWindow::CurrentMenuState, BuilderMenuState::None) << "there is no bar to go to";
    input.ClickMenuActivationRight.Raise();
    EXPECT_EQ(Selection(), "UndoButton");
    input.ClickMenuActivationLeft.Raise();
    EXPECT_EQ(Selection(), "Structures");

    Click("SideContent/Animals");
    EXPECT_EQ(LevelBuilderUIWindow::CurrentMenuState, BuilderMenuState::None);
    input.ClickMenuActivationLeft.Raise();
    EXPECT_EQ(Selection(), "Animals");
}

TEST(CatalogueOrder, NumbersCountOnlyBetweenNamesThatAreOtherwiseTheSame) {
    // A letter follows the number in Hut10b, so text order decides and 1 comes before 2. The
    // number in Hut10000000000 does not fit 32 bits and is compared as text too, and anvil before
    // Barn shows that case does not count.
    const std::pair<const char*, const char*> ordered[] = {
        {"Hut2", "Hut10"}, {"Bush10", "Tree2"}, {"Hut10b", "Hut2"}, {"Hut10000000000", "Hut2"}, {"anvil", "Barn"}};
    for (const auto& [first, second] : ordered) {
        EXPECT_LT(LevelBuilderUIWindow::SortByName(first, second), 0) << first;
        EXPECT_GT(LevelBuilderUIWindow::SortByName(second, first), 0) << first;
    }
}

}  // namespace
}  // namespace quelora
