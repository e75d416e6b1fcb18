/*
 * Puts every entry of a period's catalogue on one map, then saves, loads and plays it and taps
 * each object. PlaceEveryEntry() pulls the entries out and FreePlaceFor() lays them in rows, with
 * gaps that keep a later tap from reaching a neighbour. The snapshot taken after building is
 * compared again after loading and after playing.
 */
#include "editor/window/LevelBuilderUIWindow.h"
#include "finding/camera/CameraMovement.h"
#include "finding/interaction/InteractableBuilding.h"
#include "finding/interaction/InteractableDestructible.h"
#include "journeys/EditorJourney.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/PolygonCollider.h"
#include "platform/text/Localization.h"

namespace quelora {
namespace {

using testing::IsEmpty;

/// In world units. The gap is wider than a tap reaches.
constexpr float HALF_ROW = 22, GAP = 1;
/// Well within a tap's reach.
constexpr float NEAR = 0.3f;
constexpr double LONGEST_ANSWER_SECONDS = 3;

/// One period's objects, all on one map.
class CatalogueJourney : public EditorJourney, public testing::WithParamInterface<std::string_view> {
protected:
    static std::vector<Template> Catalogue() {
        return Template::AllIn(fmt::format("LevelEditorObjects/{}", GetParam()));
    }

    void PlaceEveryEntry(std::string_view category) {
        Click(fmt::format("SideContent/{}", category));
        for (const auto& entry : LevelBuilderUIWindow::ActiveUIWindow->ItemsInList) {
            PullOut(*entry);
            // The entry just pulled out is the first one selected and still hangs on the pointer,
            // so its real bounds can be measured before it is put down.
            CarryInOneGo(FreePlaceFor(LevelEditorPlayer::CurrentSelectedObjects.at(0)->Object()));
            const auto name = Localization::Find(fmt::format("Items_{}/{}", GetParam(), entry->Name));
            EXPECT_EQ(Label("ItemNameText"), name) << entry->Name;
        }
    }

    /// Opens it if it opens, and breaks it to the end if it breaks.
    void TapAndExpectAnAnswer(const SceneObject& object) {
        SCOPED_TRACE(object.GetComponent<UniqueIdentificationComponent>()->ObjectName);
        TapOn(object);
        if (const auto* answer = object.GetComponent<InteractableObject>(); answer && answer->PlaysSoundOnClick) {
            EXPECT_TRUE(object.GetComponent<AudioSource>()->Clip);
        }
        if (const auto* building = object.GetComponent<InteractableBuilding>()) {
            EXPECT_FALSE(building->IsShowingBuilding);
        }
        if (const auto* fragile = object.GetComponent<InteractableDestructible>()) {
            // The first tap was made above, so a list of three takes two more.
            for (std::size_t stage = 1; stage < fragile->ObjectsToSpawnOnOrder.size(); ++stage) TapOn(object);
            EXPECT_EQ(object.GetComponentInChildren<Collider>(), nullptr);
        }
    }

private:
    static Rect BoundsOf(const SceneObject& object) {
        return object.GetComponentInChildren<PolygonCollider>()->WorldBounds();
    }

    /// Brings a place of the world into view, and says where on the screen it is.
    static Vec2 LookAt(Vec2 place) {
        // The camera has to move first, as the place on the screen depends on it.
        CameraMovement::Instance->SetCameraPosition(place, false);
        return OnScreen(place);
    }

    /// In rows, from the bottom left.
    Vec2 FreePlaceFor(const SceneObject& object) {
        const Rect bounds = BoundsOf(object);
        // Tested before placing, so the last object of a row may stick out beyond 22. The next row
        // starts one unit above the tallest.
        if (_freeCorner.x > HALF_ROW) _freeCorner = {-HALF_ROW, _topOfRow + GAP};
        // Puts the lower left of the bounds on the free corner, wherever the object's own origin
        // is. One whose bounds start 1 to the left of its position is placed 1 to the right of the
        // corner.
        const Vec2 place = _freeCorner + object.Position() - bounds.Min;
        _topOfRow = std::max(_topOfRow, _freeCorner.y + bounds.Height());
        _freeCorner.x += bounds.Width() + GAP;
        return place;
    }

    void CarryInOneGo(Vec2 place) {
        Game().Move(LookAt(place));
        Game().Up();
        Frames(2);
    }

    /// The middle of a ring or an arch is no part of it.
    void TapOn(const SceneObject& object) {
        const auto& outline = *object.GetComponentInChildren<Collider>();
        const Rect bounds = BoundsOf(object);
        // Starts in the middle and steps left by 0.3 until the outline is within reach or the left
        // edge is passed.
        Vec2 spot = bounds.Center();
        while (!outline.Touches(spot, NEAR) && spot.x > bounds.Min.x) spot.x -= NEAR;
        Game().Down(LookAt(spot));
        Game().Up();
        Frames(2);
    }

    Vec2 _freeCorner{-HALF_ROW};
    float _topOfRow = -HALF_ROW;
};

TEST_P(CatalogueJourney, EveryObjectIsPlacedSavedLoadedAndTapped) {
    StartNewMap();
    ChoosePeriod(std::string(GetParam()));
    for (const std::string_view category : EnumNames(Category{})) PlaceEveryEntry(category);
    const auto built = Snapshot();
    ASSERT_FALSE(built.empty());
    // Compared with the period's own folder, so an entry that no category lists is noticed.
    ASSERT_EQ(built.size(), Catalogue().size());

    OpenFileMenuAndClick("SaveButton");
    Click("SaveFileNameInput");
    Type("Everything");
    Click("SaveUIWindowMobile/SaveButton");
    OpenFileMenuAndClick("LoadButton");
    Click("Map Everything");
    Click("LoadUIWindowMobile/LoadButton");
    WaitUntilLoaded();
    ASSERT_EQ(Snapshot(), built);

    Click("PlayButton");
    WaitUntilLoaded();
    for (const auto& placed : PlacedObjects()) TapAndExpectAnAnswer(placed->Object());
    // Lets what the taps set off run its course, so that a late warning still counts below.
    Seconds(LONGEST_ANSWER_SECONDS);
    Click("EditButton");
    // Opening and breaking things in play must not alter the map being edited.
    EXPECT_EQ(Snapshot(), built);
    EXPECT_THAT(Warnings(), IsEmpty());
}

// Runs once per period, and the period gives the run its name.
INSTANTIATE_TEST_SUITE_P(Periods, CatalogueJourney, testing::ValuesIn(EnumNames(TimePeriode{})),
                         [](const auto& period) { return std::string(period.param); });

}  // namespace
}  // namespace quelora
