/*
 * Tests what the editor does with an object that stands on the map: carrying it, tinting it while
 * it is selected, scaling it, changing its layer and settling which of two objectives stays. Each
 * test hands Edit a short list of groups and then fetches the objects by index with Placed. Most
 * steps call the object's components directly, and frames are run where an effect needs the game's
 * update to show.
 */
#include "editor/LevelEditorPlayer.h"
#include "editor/objects/SelectedObject.h"
#include "finding/interaction/InteractableBuilding.h"
#include "journeys/MapJourney.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

namespace quelora {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class PlacedObjectJourney : public MapJourney {
protected:
    static SelectedObject& Editing(SceneObject& object) { return *object.GetComponent<SelectedObject>(); }
    // Looks at the first renderer found in the object or its children, and counts any colour but
    // white as a tint.
    static bool IsTinted(const SceneObject& object) {
        return object.GetComponentInChildren<Renderer>()->Color != Color::White();
    }
};

TEST_F(PlacedObjectJourney, AnObjectFollowsOnlyAHeldPointerAndLandsInTheOpenBuildingUnderIt) {
    Edit({{COTTAGE, {{.ObjectName = "0", .Location = {-3, -3}, .DepthLayer = 9}}},
          {CRATE, {{.ObjectName = "1", .Location = {1, -3}, .DepthLayer = 9}}}});
    SceneObject& crate = Placed(1);
    Placed(0).GetComponent<InteractableBuilding>()->ToggleInside(true);
    // Presses on the crate, selects it by hand in the editor's shared state, moves with the button
    // down and lets go. The hover comes after the button is up but before OnRelease, so a crate
    // that still followed the pointer would fail the distance check.
    const auto carry = [&](Vec2 to) {
        Game().Down(Area(crate).Center());
        Frames(1);
        LevelEditorPlayer::CurrentSelectedObjects = {&Editing(crate)};
        LevelEditorPlayer::LastClickedObject = Editing(crate);
        Editing(crate).Select();
        Game().Move(to);
        Frames(2);
        Game().Up();
        Frames(1);
        const Vec2 lifted = crate.Position();
        Hover(to + Vec2(400, 0));
        Editing(crate).OnRelease();
        EXPECT_LT(Distance(crate.Position(), lifted), 0.001f);
    };

    carry(Area(Placed(0)).Center());
    EXPECT_EQ(crate.Parent(), &Placed(0));
    ASSERT_THAT(LevelEditorPlayer::UndoStack, SizeIs(1));
    // The undo step holds the place from before the carry, not the one where the crate was
    // dropped.
    EXPECT_EQ(LevelEditorPlayer::UndoStack[0].at(0).RecordedPos, Vec2(1, -3));

    // Put down where it was picked up, the crate keeps its parent and adds no undo step.
    carry(Area(crate).Center());
    EXPECT_EQ(crate.Parent(), &Placed(0));
    EXPECT_THAT(LevelEditorPlayer::UndoStack, SizeIs(1));

    carry(Area(crate).Center() + Vec2(300, 0));
    EXPECT_EQ(crate.Parent(), nullptr);
    EXPECT_THAT(LevelEditorPlayer::UndoStack, SizeIs(2));
}

TEST_F(PlacedObjectJourney, NothingStaysRed) {
    Edit({{CRATE, {{"0"}}}});
    Editing(Placed(0)).Select();
    // Two frames are fewer than the ten given below for the tint to show, so a tint still under
    // way at the deselection has to go as well.
    Frames(2);
    Editing(Placed(0)).DeSelect();
    Frames(10);
    EXPECT_FALSE(IsTinted(Placed(0)));

    Editing(Placed(0)).Select();
    Frames(10);
    EXPECT_TRUE(IsTinted(Placed(0)));
    // Copied while the original is tinted, so a copy that took over the colour would be caught.
    const SceneObject& copy = *Scene::Instantiate(Placed(0));
    EXPECT_FALSE(IsTinted(copy));
    EXPECT_EQ(copy.Name, "2");
    EXPECT_EQ(copy.GetComponent<UniqueIdentificationComponent>()->ObjectName, "Crate");
}

TEST_F(PlacedObjectJourney, ScalingKeepsTheMirrorAndStopsAtThreeTenths) {
    Edit({{CRATE, {{.ObjectName = "0", .Scale = -1}}}});
    Editing(Placed(0)).ScaleUp();
    EXPECT_EQ(Placed(0).LocalScale, Vec2(-1.1f, 1.1f));
    // At the same 0.1 a press, eight presses lead from 1.1 down to 0.3. The other twelve must
    // change nothing, or the scale would run through zero and turn the mirror round.
    for (int press = 0; press < 20; ++press) Editing(Placed(0)).ScaleDown();
    EXPECT_LT(Distance(Placed(0).LocalScale, {-0.3f, 0.3f}), 0.001f);
}

TEST_F(PlacedObjectJourney, LayersStayInTheirBand) {
    Edit({{CRATE, {{.ObjectName = "0", .DepthLayer = 9}}}});
    auto& crate = *PlacedObjects()[0];
    crate.DecreaseDepthLayer();
    // A braced list is evaluated from left to right, so the three calls run in order. The first
    // answer, 10, shows that the decrease above left the crate at 9, the bottom of the band, and
    // after 11 the cycle returns there.
    EXPECT_THAT((std::vector{crate.CylceTroughLayers(), crate.CylceTroughLayers(), crate.CylceTroughLayers()}),
                ElementsAre(10, 11, 9));
    // From 9, two presses reach 11 and the third changes nothing. GetLayer counts from the bottom
    // of the band, so 11 is 2.
    for (int press = 0; press < 3; ++press) crate.IncreaseDepthLayer();
    EXPECT_EQ(crate.GetLayer(), 2);
    for (const auto* piece : Placed(0).GetComponentsInChildren<Sortable>(Include::Inactive)) {
        EXPECT_EQ(piece->SortingOrder, 11);
    }
}

TEST_F(PlacedObjectJourney, ASecondOneOfAnObjectivesKindAsksWhichIsToStay) {
    Edit({{KEY, {{.ObjectName = "0", .IsObjective = true}}}});
    const auto placeAKeyAndAnswer = [&](const char* button) {
        LevelEditorSaveLoad::FindSpawnable(KEY).Instantiate();
        RunUntil("the question", [&] { return Shows(Term("UNIQUE_OBJECTIVE_ERROR_TEXT")); });
        Shot("unique-objective");
        Click(button);
        Frames(2);
    };
    // Yes leaves one key, and it is an objective. No, further down, keeps both, but the first is
    // no longer one.
    placeAKeyAndAnswer("Yes_Btn");
    EXPECT_THAT(PlacedObjects(), SizeIs(1));
    EXPECT_TRUE(Placed(0).GetComponent<InteractableObject>()->IsObjectiveToFind);

    placeAKeyAndAnswer("No_Btn");
    EXPECT_THAT(PlacedObjects(), SizeIs(2));
    EXPECT_FALSE(Placed(0).GetComponent<InteractableObject>()->IsObjectiveToFind);
}

}  // namespace
}  // namespace quelora
