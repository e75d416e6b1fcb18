/*
 * Feeds the editor a random series of actions and checks that undoing them leads back to the first
 * arrangement and redoing them to the last. The test parameter seeds the dice, so a failing test
 * repeats its throws when it is run again. DoSomething first tries to change the selection and
 * then throws for one action. Arrangements are compared as sorted text lines from Snapshot.
 */
#include <random>

#include "finding/interaction/InteractableBuilding.h"
#include "journeys/EditorJourney.h"

namespace quelora {
namespace {

/// Does at random what can be undone, and some things in between that cannot.
class EditorHistoryJourney : public EditorJourney, public testing::WithParamInterface<unsigned> {
protected:
    /// Path points are no part of the history.
    static std::vector<std::string> Arrangement() {
        // Cuts a line at its first path point, so whatever Describe writes after the path goes
        // too. Without a path, find gives npos and the line stays whole.
        auto lines = Snapshot();
        for (std::string& line : lines) line = line.substr(0, line.find(" > "));
        return lines;
    }

    void DoSomething() {
        SelectSomething();
        // The numbers 9 to 11 fall to the default, so a quarter of the throws are plain drags.
        switch (Below(12)) {
            case 0: Place("MediumProps", "Crate", Somewhere()); return;
            case 1: Place("Characters", "Farmer", Somewhere()); return;
            case 2: return Key("Delete");
            case 3: return Key("F");
            case 4: return Key("Ctrl+C");
            case 5: Hover(OnScreen(Somewhere())); return Key(Below(2) ? "Ctrl+V" : "Ctrl+D");
            case 6:
                // Runs one to three times, as steps starts at 0, 1 or 2. After three undos and one
                // redo, the next action can meet steps that still wait to be redone.
                for (int steps = Below(3); steps >= 0; --steps) Key("Ctrl+Z");
                return Key("Ctrl+Y");
            case 7:
                if (IsShown("ToggleInsideButton")) Click("ToggleInsideButton");
                if (IsShown("AddableWaypoint")) DragOnMap(Area(Find("AddableWaypoint")).Center(), "");
                return;
            case 8:
                // The count given to Below has to match the number of keys, as at() throws for an
                // index beyond them.
                return DragSelection(std::array{"Ctrl+Z", "Ctrl+Y", "Delete", "F", "Ctrl+D", "Escape"}.at(Below(6)));
            default: return DragSelection("");
        }
    }

private:
    // The count is the divisor and must not be 0.
    int Below(std::size_t count) { return static_cast<int>(_dice() % count); }
    // Gives x from -6.0 to 5.9 and y from -2.5 to 2.9; throws of 75 and 30 make (1.5, 0.5).
    Vec2 Somewhere() { return Vec2(Below(120) - 60, Below(55) - 25) / 10.0f; }

    static bool IsWithinReach(Vec2 onScreen) { return Rect{{160, 140}, {1060, 520}}.Contains(onScreen); }

    void SelectSomething() {
        // Below(4) / 2 is 0 or 1, so there are one or two tries. A try that meets an inactive
        // object or one out of reach is spent without a tap.
        for (int more = Below(4) / 2; more >= 0; --more) {
            const SceneObject& object = Placed(Below(PlacedObjects().size()));
            if (!object.IsActive() || !IsWithinReach(OnScreen(Body(object)))) continue;
            Below(3) ? Select(object) : TapHolding(quelora::Key::LeftCtrl, object);
        }
    }

    void DragSelection(const std::string& keyOnTheWay) {
        const auto& selection = LevelEditorPlayer::CurrentSelectedObjects;
        if (!selection.empty()) DragOnMap(OnScreen(Body(selection.back()->Object())), keyOnTheWay);
    }

    void DragOnMap(Vec2 from, const std::string& keyOnTheWay) {
        if (!IsWithinReach(from)) return;
        Game().Down(from);
        Frames(1);
        CarryTo(OnScreen(Somewhere()));
        if (!keyOnTheWay.empty()) Key(keyOnTheWay);
        // Half of the drags end in the first cottage, while it stands where it began.
        CarryTo(OnScreen(Below(2) ? Somewhere() : Vec2(-3.5f, 1)));
        Lift();
        if (IsShown("ContinueButton")) Click("ContinueButton");
    }

    std::mt19937 _dice{GetParam()};
};

TEST_P(EditorHistoryJourney, UndoingEverythingGivesTheStartAndRedoingItTheEnd) {
    const auto at = [](const char* name, float x, float y, int building = -1) {
        return SaveObjectSpecificData{.ObjectName = name, .Location = {x, y}, .ParentObjId = building};
    };
    EditMap({{COTTAGE, {at("0", -4, 0), at("1", 4, 0)}},
             {KEY, {at("2", -4.8f, 0.4f, 0), at("3", 0, 2)}},
             {FARMER, {at("4", 4, 0.3f, 1), at("5", 0, -2)}}});
    ToggleInside(Placed(0));
    const auto start = Arrangement();

    // One turn records two steps at most.
    auto& undoable = LevelEditorPlayer::UndoStack;
    // Stops short of the limit, since a full history drops its oldest steps and undoing could no
    // longer reach the start. Undoing during a turn shrinks the stack, so the number of turns is
    // capped as well.
    for (int turn = 0; turn < 90 && undoable.size() + 2 < LevelEditorPlayer::MaxListCount; ++turn) {
        DoSomething();
        ASSERT_EQ(LevelEditorPlayer::CurrentObjects.size(), Snapshot().size()) << "turn " << turn;
    }
    const auto end = Arrangement();
    // Copied before the loops below, because undoable refers to the live stack, which shrinks with
    // each undo.
    const std::size_t steps = undoable.size();
    ASSERT_GT(steps, 10);

    for (std::size_t i = 0; i < steps; ++i) Key("Ctrl+Z");
    EXPECT_EQ(Arrangement(), start);
    for (std::size_t i = 0; i < steps; ++i) Key("Ctrl+Y");
    EXPECT_EQ(Arrangement(), end);
    EXPECT_THAT(Warnings(), testing::IsEmpty());

    for (const auto& placed : PlacedObjects()) {
        const auto* building =
            placed->BuildingPlacedIn ? placed->BuildingPlacedIn->GetComponent<InteractableBuilding>() : nullptr;
        // A deleted object is still listed but has to be inactive, and so has one whose building
        // has IsShowingBuilding set.
        EXPECT_EQ(placed->IsActive(), !placed->IsDeleted && !(building && building->IsShowingBuilding));
    }
}

// Range leaves out its end, so the seeds are 1 to 40.
INSTANTIATE_TEST_SUITE_P(Seeds, EditorHistoryJourney, testing::Range(1u, 41u));

}  // namespace
}  // namespace quelora
