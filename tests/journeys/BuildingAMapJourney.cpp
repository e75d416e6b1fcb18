/*
 * Drives the map editor through its buttons, keys, pointer and fingers, and judges the result by
 * what it shows, saves and loads again. A test opens a map with EditMap() or StartNewMap(), acts
 * on it, and compares Snapshot(), one text per placed object, with literal texts, an earlier
 * snapshot or what Saved() returns. The selection, the undo stack and the object list are static
 * members of LevelEditorPlayer, so they are read directly. Several steps lean on what the step
 * before left selected, open or under the pointer, so their order matters.
 */
#include <algorithm>
#include <optional>

#include "finding/characters/CharacterMovebehaviour.h"
#include "finding/interaction/InteractableBuilding.h"
#include "journeys/EditorJourney.h"
#include "platform/input/Input.h"
#include "platform/render/DrawingOrder.h"
#include "platform/render/Renderer.h"
#include "platform/ui/controls/EventSystem.h"

namespace quelora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class BuildingAMapJourney : public EditorJourney {
protected:
    // Returns the editor's own list by reference, so later changes to the selection show up
    // without a copy going stale.
    static auto& Selection() { return LevelEditorPlayer::CurrentSelectedObjects; }

    // Compares the first renderer found with a default Color, so any other colour counts as
    // tinted. The object needs a renderer in itself or below.
    static bool IsTinted(const SceneObject& object) {
        return object.GetComponentInChildren<Renderer>()->Color != Color();
    }

    // The order runs from back to front, so the renderer found later covers the other. One that is
    // not listed yields the end, so both have to be in the camera's view for the answer to mean
    // anything.
    static bool IsDrawnOver(const SceneObject& front, const SceneObject& back) {
        const auto order = DrawingOrder(Camera::Main()->View());
        return std::ranges::find(order, front.GetComponentInChildren<Renderer>()) >
               std::ranges::find(order, back.GetComponentInChildren<Renderer>());
    }

    // Runs one frame after the event, so that down, move and up are handled one at a time.
    void Finger(FingerEvent::Kind what, Vec2 onScreen) {
        Input::Push(FingerEvent{what, 0, Driver::Flip(onScreen)});
        Frames(1);
    }

    // A key event carries no position, so the pointer has to be there first.
    void RightClick(Vec2 onScreen) {
        Hover(onScreen);
        // Spelled with its namespace because the fixture's own Key() hides the enum of that name.
        for (const bool down : {true, false}) Input::Push(KeyEvent{quelora::Key::MouseRight, down});
        Frames(4);
    }

    /// The character's path as its handles show it, from where it stands. It is selected alone first.
    std::string ShownPath(const SceneObject& character) {
        // A character that is already selected alone is left so, which keeps this check from
        // disturbing the state between two steps. A wider selection is cleared first.
        if (Selection().size() != 1 || &Selection().front()->Object() != &character) {
            TapGround();
            Select(character);
        }
        // Begins with where the character stands instead of the handle Waypoint_0, and stops at
        // the first number without a handle. A farmer at 0,0 with Waypoint_1 and Waypoint_2 at 3,0
        // and 3,2 gives "0.00,0.00 > 3.00,0.00 > 3.00,2.00".
        std::string shown = At({character.Position().x, character.Position().y});
        for (std::size_t i = 1; IsShown("Waypoint_" + std::to_string(i)); ++i) {
            const Vec2 handle = Find("Waypoint_" + std::to_string(i)).Position();
            shown += " > " + At({handle.x, handle.y});
        }
        return shown;
    }

    /// Saves the map as "Village", and finds it on disk and loaded again just as it was shown.
    void ExpectSavedAndLoadedAsShown() {
        // Taken before saving, so that a point which the editor still shows but loading drops
        // makes the last comparison fail.
        const auto shown = Snapshot();
        Key("Ctrl+S");
        EXPECT_EQ(Saved("Village"), shown);
        Load("Village");
        EXPECT_EQ(Snapshot(), shown);
    }
};

TEST_F(BuildingAMapJourney, AMapBuiltByHandIsTheSameTomorrow) {
    StartNewMap();
    const auto cottage = Place("Structures", "Cottage", {-4, 0});
    // The cottage has to be open for the key to be put inside it and not merely in front.
    Click("ToggleInsideButton");
    const auto key = Place("SmallProps", "Key", {-4.5f, 0.5f});
    MakeObjective(*key, "Où est la clé?");
    // Picks the cottage again, so that the buttons act on the building and what it holds follows.
    // The key's offset of -0.5,0.5 grows by 1.1 and is mirrored to 0.55,0.55, which puts it at
    // -3.45,0.55.
    Tap(OnScreen({-2.8f, 2.2f}));
    for (const char* button : {"ScaleUpButton", "FlipButton", "CycleTroughGroundsButton", "ToggleInsideButton"})
        Click(button);

    const auto crate = Place("MediumProps", "Crate", {3, 2});
    Click("ScaleDownButton");
    Key("Ctrl+C");
    Hover(OnScreen({5, 2}));
    // The paste comes where the pointer is, at 5,2, and keeps the scale of 0.90.
    Key("Ctrl+V");
    // Duplicating and deleting cancel out, so two crates are expected at the end.
    Click("DuplicateButton");
    Key("Delete");
    Move(*crate, {0, -2});
    Key("F");
    // Two undos take back F and then the move; the redo brings back the move alone. The crate
    // therefore ends at 3,0 with its scale still positive.
    Click("UndoButton");
    Click("UndoButton");
    Click("RedoButton");

    Place("Characters", "Farmer", {-2, -2.5f});
    Drag(Area(Find("AddableWaypoint")).Center(), OnScreen({3, -2.5f}));
    // This handle lies on the stretch that the first drag made, so the new point goes between the
    // farmer and 3,-2.5, not after them.
    Drag(Area(Find("AddableWaypoint")).Center(), OnScreen({1, -1}));
    Click("ColorSelectionButton");
    Seconds(0.5);
    Click("Snow/FillColor");

    const auto built = Snapshot();
    // A text holds the id, the place, the scale, which is negative when flipped, and the layer,
    // and then the building's place, the hint or the path where there is one.
    EXPECT_THAT(built, ElementsAre("2001 at -4.00,0.00 scale -1.10 layer 10",
                                   "2101 at -2.00,-2.50 scale 1.00 layer 9 > -2.00,-2.50 > 1.00,-1.00 > 3.00,-2.50",
                                   "2301 at -3.45,0.55 scale -1.10 layer 10 inside -4.00,0.00 hint Où est la clé?",
                                   "2402 at 3.00,0.00 scale 0.90 layer 9", "2402 at 5.00,2.00 scale 0.90 layer 9"));

    // The map has not been saved yet, so playing asks for that first.
    Click("PlayButton");
    EXPECT_TRUE(Shows(Term("SAVE_MAP_BEFORE_PLAYING_TEXT")));
    Answer("OK_Btn");
    Click("SaveFileNameInput");
    Type("Farmyard");
    Click("SaveUIWindowMobile/SaveButton");
    EXPECT_EQ(Saved("Farmyard"), built);

    Restart();
    Click("EditorButton");
    Click("LayoutGroup/LoadButton");
    Click("Map Farmyard");
    Click("LoadUIWindowMobile/LoadButton");
    WaitUntilLoaded();
    EXPECT_FALSE(IsOpen("EditorTutorialWindow"));
    // The snapshot says nothing of the background, so the colour picked above is checked by
    // itself.
    EXPECT_EQ(Camera::Main()->BackgroundColor, GameManager::Instance->BackgroundColor(TimePeriodeColor::Color3));
    // Without the old file gone, the last check could pass on what the first save wrote.
    ASSERT_TRUE(Files::Delete(MapPath("Farmyard.quelora")));
    Key("Ctrl+S");
    EXPECT_EQ(Saved("Farmyard"), built);
}

TEST_F(BuildingAMapJourney, ANewMapDoesNotBearTheNameOfTheStoryMapBeforeIt) {
    Start();
    for (const char* button : {"StartGameButton", "MainStory", "PlayButton"}) Click(button);
    WaitUntilLoaded();
    // Has to hold first: if the story map never showed its name, its absence at the end would
    // prove nothing.
    ASSERT_TRUE(IsShown("MapName"));
    Key("Escape");
    Click("QuitButton");
    WaitUntilLoaded();
    Click("EditorButton");
    Click("NewGameButton");
    WaitUntilLoaded();
    // Shows that the editor is up, so the name is really absent and not just late.
    EXPECT_TRUE(IsShown("UndoButton"));
    EXPECT_FALSE(IsShown("MapName"));
}

TEST_F(BuildingAMapJourney, ATremblingFingerSelectsAndASteadyOneDragsWithoutPanning) {
    using enum FingerEvent::Kind;
    EditMap({{CRATE, {{"0"}}}});
    const Vec2 body = OnScreen(Body(Placed(0)));
    // The second round taps a crate that is already selected, which must neither move nor lose its
    // tint.
    for (int tap = 0; tap < 2; ++tap) {
        Finger(Down, body);
        // A shift of 3,2 pixels still counts as a tap, whereas the 60 pixels further down start a
        // drag.
        Finger(Move, body + Vec2(3, 2));
        Finger(Up, body + Vec2(3, 2));
        // The tint comes with a delay, so a check right after the tap would be too early.
        Frames(10);
        EXPECT_TRUE(IsTinted(Placed(0)));
        EXPECT_EQ(Placed(0).Position(), Vec2(0));
    }

    const Vec2 camera = Camera::Main()->Object().Position();
    Finger(Down, body);
    Finger(Move, body + Vec2(60, 0));
    Finger(Up, body + Vec2(120, 0));
    // The finger travelled 120 pixels, which at 60 pixels to a unit makes 2 units.
    EXPECT_NEAR(Placed(0).Position().x, 2, 0.01);
    EXPECT_EQ(Camera::Main()->Object().Position(), camera);
    // The drag is the one step to undo; the two taps before it left none.
    EXPECT_THAT(LevelEditorPlayer::UndoStack, SizeIs(1));
    EXPECT_THAT(Selection(), SizeIs(1));

    Hover(OnScreen({-3, 2}));
    EXPECT_NEAR(Placed(0).Position().x, 2, 0.01) << "it follows only while the finger is down";
    TapGround();
    Frames(10);
    EXPECT_FALSE(IsTinted(Placed(0)));
}

TEST_F(BuildingAMapJourney, TheCatalogueGivesOnlyToAnUpwardDragAndTakesBackWhatIsReturned) {
    EditMap({{KEY, {{"0"}}}});
    const auto before = Snapshot();
    Select(Placed(0));

    Click("SideContent/MediumProps");
    Click("TopContent/Crate");
    const Vec2 entry = Area(Find("TopContent/Crate")).Center();
    // Screen points count downward from the top, so this is above the strip. Passing there with
    // nothing held must not bring the crate along.
    Hover(entry - Vec2(0, 200));
    Drag(entry, entry + Vec2(200, 0));
    EXPECT_EQ(Snapshot(), before);

    const Vec2 camera = Camera::Main()->Object().Position();
    PullOut("MediumProps", "Crate");
    EXPECT_THAT(Snapshot(), SizeIs(2)) << "the key that was selected stays";
    // Back over the strip at the bottom of the screen, where letting go returns the crate.
    CarryTo({600, 660});
    Lift();
    EXPECT_EQ(Snapshot(), before);
    // A crate that was pulled out and returned leaves no step to undo, and the list of objects is
    // back to the key.
    EXPECT_THAT(LevelEditorPlayer::UndoStack, IsEmpty());
    EXPECT_THAT(LevelEditorPlayer::CurrentObjects, SizeIs(1));
    EXPECT_EQ(Camera::Main()->Object().Position(), camera);
}

TEST_F(BuildingAMapJourney, ADragLeavesTheStripUnlessItStraysSideways) {
    EditMap({});
    Click("SideContent/LargeProps");
    // The limit lies between 39 and 41 pixels to either side, for a pull of 150 upward. The second
    // number is the running total on the map, so the last round expects 2, not 1.
    for (const auto& [stray, objects] : {std::pair(41, 0), {-41, 0}, {39, 1}, {-39, 2}}) {
        const Vec2 entry = Area(*Find("TopContent").Children().at(3)).Center();
        Game().Down(entry);
        Frames(1);
        Hover(entry + Vec2(stray, -150));
        Lift();
        EXPECT_THAT(Snapshot(), SizeIs(objects)) << stray;
    }
}

TEST_F(BuildingAMapJourney, WhatTheConfirmKeyGivesFollowsThePointerUntilItIsClicked) {
    EditMap({});
    Hover(OnScreen({-3, 0}));
    for (const char* entry : {"TopContent/Barn", "TopContent/Cottage"}) {
        // Enter acts on the entry that has the focus, so no pointer press is involved and the
        // object hangs on the pointer unheld.
        EventSystem::SetSelected(&Find(entry));
        Key("Enter");
    }
    Hover(OnScreen({2, 1}));
    const auto following = ElementsAre("2001 at 2.00,1.00 scale 1.00 layer 9");
    EXPECT_THAT(Snapshot(), following) << "the second took the place of the first";

    // The tap puts the cottage down, so the hover after it must leave it at 2,1.
    Tap(OnScreen({2, 1}));
    Hover(OnScreen({-3, 0}));
    EXPECT_THAT(Snapshot(), following);
    // The barn that was replaced leaves no step of its own.
    EXPECT_THAT(LevelEditorPlayer::UndoStack, SizeIs(1));
}

TEST_F(BuildingAMapJourney, ATapTakesTheHighestLayerWithinReachAndThenTheLowestObject) {
    EditMap(
        {{KEY, {{.ObjectName = "0", .Location = {0, 0.5f}}}}, {CRATE, {{.ObjectName = "1", .Location = {0, -0.3f}}}}});
    Tap(OnScreen({0, 1.1f}));
    EXPECT_EQ(Label("ItemNameText"), "Golden key") << "the crate is out of reach";
    // Both are within reach here and share a layer, so the crate wins for standing lower, at -0.3
    // against 0.5.
    Tap(OnScreen({0, 0.5f}));
    EXPECT_EQ(Label("ItemNameText"), "Crate");

    Tap(OnScreen({0, 1.1f}));
    // Raises the key above the crate's layer. That outweighs height, so the tap at 0,0.3, which
    // reaches both, now gives the key.
    Click("CycleTroughGroundsButton");
    // Clears the selection, so that the label read last comes from the last tap.
    TapGround();
    Tap(OnScreen({0, 0.3f}));
    EXPECT_EQ(Label("ItemNameText"), "Golden key");
}

TEST_F(BuildingAMapJourney, WhatIsDeselectedAtOnceNeverTurnsRed) {
    EditMap({{CRATE, {{"0"}}}});
    // The first round taps the crate and the second the empty ground at 4,0, which is how the
    // check on x tells them apart.
    for (const Vec2 place : {Body(Placed(0)), Vec2(4, 0)}) {
        Game().Down(OnScreen(place));
        Game().Up();
        // Two frames are too few for the tint to appear, so the second tap deselects the crate
        // while its tint is still due.
        Frames(2);
        EXPECT_EQ(Selection().empty(), place.x == 4);
        EXPECT_FALSE(IsTinted(Placed(0)));
    }
    // As long as the other test waits for a tint, so one that was still pending would show by now.
    Frames(10);
    EXPECT_FALSE(IsTinted(Placed(0)));
}

TEST_F(BuildingAMapJourney, TheKeysThatEditTheMapOnlyEditTheHintWhileItIsWritten) {
    EditMap({{KEY, {{"0"}}}});
    Select(Placed(0));
    Click("IsObjectiveButton");
    Answer("Yes_Btn");
    // The key is still selected, so if these reached the map it would be duplicated or gone. The
    // snapshot wants one unflipped key.
    for (const char* key : {"F", "Ctrl+D", "Delete"}) Key(key);
    Type("Shiny");
    Answer("OK_Btn");
    EXPECT_THAT(Snapshot(), ElementsAre("2301 at 0.00,0.00 scale 1.00 layer 9 hint Shiny"));
}

TEST_F(BuildingAMapJourney, TheWindowComesBackFromSavingAsItWasLeft) {
    EditMap({});
    // Moves three settings away from how the editor opens, as a window that was simply built anew
    // would otherwise pass.
    for (const char* button : {"SideContent/Animals", "GridButton", "HideObjectives"}) Click(button);
    OpenFileMenuAndClick("SaveButton");
    Click("BackButton");
    EXPECT_TRUE(IsShown("TopContent/Sheep"));
    EXPECT_TRUE(Shows(Term("NO_OBJECTIVES_YET")));
    EXPECT_FALSE(IsShown("Grid"));
    // The tooltip names what a click would do next, so it shows that the button too remembers the
    // hidden grid.
    Hover(Area(Find("GridButton")).Center());
    EXPECT_EQ(Label("TooltipBox"), Term("SHOW_GRID"));
}

TEST_F(BuildingAMapJourney, FurnitureShowsWhileItIsCarriedInAndUndoKnowsWhereItStood) {
    EditMap({{COTTAGE, {{"0"}}}, {KEY, {{.ObjectName = "1", .Location = {4, 1}}}}});
    SceneObject &cottage = Placed(0), &key = Placed(1);
    Select(cottage);
    const auto outside = Snapshot();
    ToggleInside(cottage);

    Select(key);
    // Pressed by hand instead of with Drag(), to look at the drawing order while the key is still
    // held.
    Game().Down(OnScreen(Body(key)));
    Frames(1);
    CarryTo(OnScreen({-0.5f, 0.8f}));
    EXPECT_TRUE(IsDrawnOver(key, cottage));
    Lift();
    const auto inside = Snapshot();
    EXPECT_THAT(inside, Contains(HasSubstr("inside")));
    TapGround();
    Select(key);
    TapGround();
    EXPECT_EQ(Snapshot(), inside) << "selecting alone leaves it in its building";

    // Closes the cottage before undoing, so that the key has to come out of a closed building and
    // be visible again.
    ToggleInside(cottage);
    // One undo reaches the carrying in, so neither selecting nor opening and closing counts as a
    // step.
    Key("Ctrl+Z");
    EXPECT_EQ(Snapshot(), outside);
    EXPECT_TRUE(key.IsActive());
    Key("Ctrl+Y");
    EXPECT_EQ(Snapshot(), inside);
    EXPECT_FALSE(key.IsActive()) << "the cottage is closed";
}

TEST_F(BuildingAMapJourney, ABuildingTakesItsContentsAndTheirPathsAlongButNotWhatWasDeleted) {
    // ParentObjId names the cottage by its ObjectName, so the key and the farmer start inside it.
    EditMap({{COTTAGE, {{.ObjectName = "0"}}},
             {KEY, {{.ObjectName = "1", .Location = {-1, 0.5f}, .ParentObjId = 0}}},
             {FARMER,
              {{.ObjectName = "2",
                .Location = {0.5f, 0.2f},
                .MovingLocations = {{0.5f, 0.2f}, {1.3f, 0.2f}},
                .ParentObjId = 0}}}});
    // What is inside can be picked only while the building is open.
    ToggleInside(Placed(0));
    Select(Placed(1));
    Key("Delete");
    ToggleInside(Placed(0));
    Move(Placed(0), {-4, 0});
    Key("Delete");
    // Brings back the cottage with its farmer. The key was deleted on its own before, so it has to
    // stay away.
    Key("Ctrl+Z");
    Select(Placed(0));
    Hover(OnScreen({3, 0}));
    // The copy comes where the pointer is, at 3,0.
    Key("Ctrl+D");

    // The farmer's 0.5 and its path's end at 1.3 become -3.5 and -2.7 in the cottage moved by -4,
    // and 3.5 and 4.3 in the copy at 3.
    EXPECT_THAT(Snapshot(),
                ElementsAre("2001 at -4.00,0.00 scale 1.00 layer 9", "2001 at 3.00,0.00 scale 1.00 layer 9",
                            "2101 at -3.50,0.20 scale 1.00 layer 9 inside -4.00,0.00 > -3.50,0.20 > -2.70,0.20",
                            "2101 at 3.50,0.20 scale 1.00 layer 9 inside 3.00,0.00 > 3.50,0.20 > 4.30,0.20"));
    // Two cottages and two farmers: the deleted key must not linger in the list either.
    EXPECT_THAT(LevelEditorPlayer::CurrentObjects, SizeIs(4));
}

TEST_F(BuildingAMapJourney, EveryPointOfAPathButTheFirstCanBeMovedAndRemoved) {
    EditMap({{FARMER, {{.ObjectName = "0", .MovingLocations = {{0, 0}, {4, 0}, {4, 3}, {3, 3}}}}}});
    // A reference into the component, so the sizes below follow each edit.
    const auto& path = Placed(0).GetComponent<CharacterMovebehaviour>()->MoveLocations;
    Select(Placed(0));
    // The short one is the last, a single unit from 4,3 to 3,3.
    EXPECT_THAT(FindAll("AddableWaypoint"), SizeIs(3)) << "the short stretch has none";

    Drag(OnScreen({4, 0}), OnScreen({5, -2}));
    EXPECT_LT(Distance(path[1], {5, -2}), 0.01f);
    // The first point is where the farmer stands, so a right click on it removes nothing.
    RightClick(Area(Find("Waypoint_0")).Center());
    EXPECT_THAT(path, SizeIs(4));
    RightClick(OnScreen({4, 3}));
    EXPECT_THAT(path, SizeIs(3));
    // Dropped about 0.14 from the farmer, the last point goes, which leaves the start and the
    // point at 5,-2.
    Drag(OnScreen({3, 3}), OnScreen({0.1f, 0.1f}));
    EXPECT_THAT(path, SizeIs(2));

    EXPECT_EQ(Camera::Main()->Object().Position(), Vec2(0));
    EXPECT_EQ(Placed(0).Position(), Vec2(0));
    TapGround();
    EXPECT_FALSE(IsShown("Waypoint_1"));
}

TEST_F(BuildingAMapJourney, APointLeftBesideItsCharacterGoesAtOnceAsItWouldOnLoading) {
    struct Case {
        std::vector<PositionSave> path;
        /// Where the point is added; none for the handle under a character that has no path yet.
        std::optional<Vec2> added;
        Vec2 left;
    };
    // The points are left 0.36 and 0.40 units from the farmer at 0,0, and both count as beside it.
    const Case cases[] = {
        {{{0, 0}}, {}, {0.3f, -0.2f}},
        // The middle of a stretch that passes by the character.
        {{{0, 0}, {3, 0.8f}, {-3, -0.2f}}, Vec2(0, 0.3f), {0.2f, 0.35f}},
    };
    for (const auto& [path, added, left] : cases) {
        EditMap({{FARMER, {{.ObjectName = "0", .MovingLocations = path}}}});
        Select(Placed(0));
        Drag(added ? OnScreen(*added) : Area(Find("AddableWaypoint")).Center(), OnScreen(left));
        EXPECT_THAT(Placed(0).GetComponent<CharacterMovebehaviour>()->MoveLocations, SizeIs(path.size()));
        // Handles count from 0, so a path of three points must have no Waypoint_3.
        EXPECT_FALSE(IsShown("Waypoint_" + std::to_string(path.size())));
        ExpectSavedAndLoadedAsShown();
    }
}

TEST_F(BuildingAMapJourney, ACharacterPutDownBesideAPointOfItsPathTakesItsPlaceAsItWouldOnLoading) {
    EditMap({{FARMER, {{.ObjectName = "0", .MovingLocations = {{0, 0}, {3, 0}, {3, 3}}}}}});
    const auto& path = Placed(0).GetComponent<CharacterMovebehaviour>()->MoveLocations;
    Select(Placed(0));
    const Vec2 grip = Area(Placed(0)).Center();
    // The difference between two screen points turns the offset of 3.2,0.3 units into pixels,
    // wherever the grip is.
    Drag(grip, grip + OnScreen({3.2f, 0.3f}) - OnScreen({0, 0}));
    // Makes sure that the drop came close enough, about 0.36 from 3,0, for the point to be taken
    // at all.
    ASSERT_LT(Distance(Placed(0).Position(), {3, 0}), CharacterMovebehaviour::NEAREST_TO_START);
    // The farmer's new place becomes the start and the point at 3,0 is gone, so only 3,3 follows.
    EXPECT_THAT(path, SizeIs(2));
    Frames(2);
    EXPECT_FALSE(IsShown("Waypoint_2"));
    ExpectSavedAndLoadedAsShown();
}

TEST_F(BuildingAMapJourney, UndoingAMoveGivesBackThePointsThatItsCharacterTookAndRedoTakesThemAgain) {
    // SHORT is what FULL becomes once the farmer stands at 3.4,0: it is 0.4 from the point at 3,0,
    // takes it, and keeps 3,2.
    constexpr const char* FULL = "0.00,0.00 > 3.00,0.00 > 3.00,2.00";
    constexpr const char* SHORT = "3.40,0.00 > 3.00,2.00";
    // An action is one of the phrases tested for in the loop below, or else the keys to press.
    struct Step {
        std::string does;
        /// The farmer's path as its handles show it, from where it stands.
        std::string shows;
    };
    struct Case {
        std::vector<PositionSave> path;
        /// Tapped in turn, with Ctrl after the first; the last is dragged by `way`.
        std::vector<std::size_t> picked;
        Vec2 way;
        std::vector<Step> steps;
    };
    // In the second case the first undo takes back just the crate, so the path stays short until
    // the next. In the case with the pulled point, pulling is no step of its own: the undo returns
    // the farmer to 0,0, where the point at 0.3,0.2 is dropped, and the redo gives it back.
    const Case cases[] = {
        {{{0, 0}, {3, 0}, {3, 2}},
         {0},
         {3.4f, 0},
         {{"drag", SHORT}, {"Ctrl+Z", FULL}, {"Ctrl+Y", SHORT}, {"Ctrl+Z", FULL}, {"Ctrl+Y", SHORT}}},
        {{{0, 0}, {3, 0}, {3, 2}},
         {0},
         {3.4f, 0},
         {{"drag", SHORT}, {"place a crate", SHORT}, {"Ctrl+Z", SHORT}, {"Ctrl+Z", FULL}, {"Ctrl+Y", SHORT}}},
        // The cottage is dragged along, and then the cottage drags the farmer along.
        {{{0, 0}, {3, 0}, {3, 2}}, {1, 0}, {3.4f, 0}, {{"drag", SHORT}, {"Ctrl+Z", FULL}, {"Ctrl+Y", SHORT}}},
        {{{0, 0}, {3, 0}, {3, 2}}, {0, 1}, {3.4f, 0}, {{"drag", SHORT}, {"Ctrl+Z", FULL}, {"Ctrl+Y", SHORT}}},
        // Nothing is taken, until a point is left where the farmer comes back to.
        {{{0, 0}, {3, 0}, {3, 2}},
         {0},
         {-2, 0},
         {{"drag", "-2.00,0.00 > 3.00,0.00 > 3.00,2.00"},
          {"Ctrl+Z", FULL},
          {"Ctrl+Y", "-2.00,0.00 > 3.00,0.00 > 3.00,2.00"},
          {"pull the last point beside where it stood", "-2.00,0.00 > 3.00,0.00 > 0.30,0.20"},
          {"Ctrl+Z", "0.00,0.00 > 3.00,0.00"},
          {"Ctrl+Y", "-2.00,0.00 > 3.00,0.00 > 0.30,0.20"}}},
        {{{0, 0}}, {0}, {2, 1}, {{"drag", "2.00,1.00"}, {"Ctrl+Z", "0.00,0.00"}, {"Ctrl+Y", "2.00,1.00"}}},
    };
    for (const auto& [path, picked, way, steps] : cases) {
        EditMap({{FARMER, {{.ObjectName = "0", .MovingLocations = path}}},
                 {COTTAGE, {{.ObjectName = "1", .Location = {-4, 2}}}}});
        const SceneObject& farmer = Placed(0);
        for (const std::size_t i : picked) {
            i == picked.front() ? Select(Placed(i)) : TapHolding(quelora::Key::LeftCtrl, Placed(i));
        }
        // The object picked last is the one gripped, so the order in `picked` decides whether
        // farmer or cottage leads the drag.
        const Vec2 grip = Body(Placed(picked.back()));
        for (const auto& [does, shows] : steps) {
            SCOPED_TRACE(does + " to " + shows);
            if (does == "drag") {
                Drag(OnScreen(grip), OnScreen(grip + way));
            } else if (does == "place a crate") {
                Place("MediumProps", "Crate", {-3, -2});
            } else if (does == "pull the last point beside where it stood") {
                Drag(OnScreen({3, 2}), OnScreen({0.3f, 0.2f}));
            } else {
                Key(does);
            }
            // This may reselect the farmer alone, so the undo that follows has to work whatever
            // was selected during the drag.
            EXPECT_EQ(ShownPath(farmer), shows);
            // Saved after every step, so that the file is compared with the handles in each state
            // and not just at the end.
            Key("Ctrl+S");
            EXPECT_THAT(Saved("Village"), Contains(EndsWith("layer 9 > " + shows)));
            EXPECT_EQ(Saved("Village"), Snapshot());
        }
        const auto shown = Snapshot();
        Load("Village");
        EXPECT_EQ(Snapshot(), shown);
    }
}

TEST_F(BuildingAMapJourney, ABuildingScaledDownTakesThePointsThatComeBesideItsCharacterAsLoadingWould) {
    EditMap({{COTTAGE, {{.ObjectName = "0"}}},
             {FARMER,
              {{.ObjectName = "1",
                .Location = {0.5f, 0.2f},
                .MovingLocations = {{0.5f, 0.2f}, {1.1f, 0.2f}, {1.5f, 1.5f}},
                .ParentObjId = 0}}}});
    // Also leaves the cottage selected, so that the buttons scale the building and not the farmer.
    ToggleInside(Placed(0));
    Click("ScaleDownButton");
    Click("ScaleDownButton");
    // Two steps down make 0.8. The farmer goes from 0.5 to 0.4 and the next point from 1.1 to
    // 0.88, so their gap shrinks from 0.6 to 0.48 and the point is taken. The last point lands at
    // 1.2,1.2.
    EXPECT_EQ(ShownPath(Placed(1)), "0.40,0.16 > 1.20,1.20");
    ExpectSavedAndLoadedAsShown();
}

TEST_F(BuildingAMapJourney, AnObjectiveIsTheOnlyOneOfItsKind) {
    EditMap({{KEY, {{.ObjectName = "0", .IsObjective = true, .TooltipInfo = "Shiny"}}}});
    const auto alone = Snapshot();
    Place("SmallProps", "Key", {3, 1});
    // Yes keeps the objective, at the price of the second key.
    Answer("Yes_Btn");
    EXPECT_EQ(Snapshot(), alone);

    Select(Placed(0));
    Click("DuplicateButton");
    // No keeps both keys, and the first one stops being an objective.
    Answer("No_Btn");
    Click("IsObjectiveButton");
    EXPECT_TRUE(Shows(Term("ONLY_UNIQUE_ITEMS_OBJECTIVE_TEXT")));
    EXPECT_THAT(Snapshot(), testing::AllOf(SizeIs(2), testing::Each(testing::Not(HasSubstr("hint")))));
}

TEST_F(BuildingAMapJourney, AHintThatIsATermStaysOneUntilItIsRewritten) {
    EditMap(
        {{KEY, {{.ObjectName = "0", .IsObjective = true, .TooltipInfo = "MIDDLEAGES_X", .HasTranslationKey = true}}}});
    Select(Placed(0));
    Click("AddToolTipButton");
    // Confirmed without typing, so the hint has to be saved as a term and not as the text it
    // shows.
    Answer("OK_Btn");
    Key("Ctrl+S");
    EXPECT_THAT(Saved("Village"), ElementsAre(HasSubstr("key MIDDLEAGES_X")));

    Click("AddToolTipButton");
    // Selects the old text, so that typing replaces it and the hint stops being a term.
    Key("Ctrl+A");
    Type("fuck, Fuck and shit");
    Answer("OK_Btn");
    Key("Ctrl+S");
    EXPECT_THAT(Saved("Village"), ElementsAre(HasSubstr("hint fuck, Fuck and shit")));

    OpenFileMenuAndClick("PublishButton");
    // Three words were typed but two are listed, since a capital letter does not make another
    // word.
    EXPECT_TRUE(Shows(Term("ILLEGAL_WORD_ERROR_TEXT") + "\n \nfuck, shit"));
    Answer("OK_Btn");
    OpenFileMenuAndClick("PublishButton");
    Answer("No_Btn");
    EXPECT_TRUE(IsShown("UndoButton"));
    // The hint on the map itself has been masked, the capitalised word included.
    EXPECT_THAT(Snapshot(), ElementsAre(HasSubstr("hint ****, **** and ****")));
}

}  // namespace
}  // namespace quelora
