/*
 * Checks that saving a map in the editor writes back the exact numbers that were read, except for
 * objects that a change has moved, scaled or flipped, directly or along with their building.
 * OpenBazaar puts a small nested map into the editor and keeps its decoded file in _read. A test
 * then plays or edits, saves, and compares each record with _read or with the scene. The last test
 * does the same with a built-in story map, record by record.
 */
#include <functional>

#include "finding/camera/CameraMovement.h"
#include "journeys/EditorJourney.h"

namespace quelora {
namespace {

using testing::IsEmpty;

/// Saving stores what was read for every object that stands where the map put it, and where it stands for every other.
/// Either way, saving again, or opening the map and saving it, gives the same bytes.
class ResavingJourney : public EditorJourney {
protected:
    // Each number is at once the object's name in Bazaar(), its ParentObjId for what stands in it,
    // and the index that Placed() and Record() take, so the map below has to keep this order.
    static constexpr std::size_t OUTER_COTTAGE = 0, INNER_COTTAGE = 1, KEY_INSIDE = 2, WALKER_INSIDE = 3,
                                 CRATE_OUTSIDE = 4;

    /// A corner of a story map, where a building's arithmetic moved its contents by a rounding at each save: a key in
    /// a cottage in a cottage, and a mirrored walker in the outer one.
    static std::vector<ObjectSavingInfo> Bazaar() {
        // Places and scales are those of the world, also for contents. The key 2 stands in 1,
        // which stands in 0, and the walker 3 stands in 0, so a change to 0 carries 1, 2 and 3
        // along and leaves the crate 4 alone.
        return {{COTTAGE,
                 {{.ObjectName = "0", .Location = {-15.6f, 6.8f}, .Scale = 0.9f},
                  {.ObjectName = "1", .Location = {-15.96f, 7.07f}, .Scale = 0.9f, .ParentObjId = 0}}},
                {KEY, {{.ObjectName = "2", .Location = {-16.49987f, 7.00007f}, .Scale = 0.9f, .ParentObjId = 1}}},
                {FARMER,
                 {{.ObjectName = "3",
                   .Location = {-14.88f, 7.16f},
                   .MovingLocations = {{-14.88f, 7.16f}, {-13, 7}},
                   .Scale = -0.9f,
                   .ParentObjId = 0}}},
                {CRATE, {{.ObjectName = "4", .Location = {-12, 5}, .Scale = 1.2f}}}};
    }

    void OpenBazaar() {
        EditMap(Bazaar());
        // Has to be read before a test saves, because Save() writes over this same file.
        _read = Files::Read(MapPath("Village.quelora")).and_then(RecordEnvelope::Decode<SaveInfo>).value();
        CameraMovement::Instance->SetCameraPosition({-14, 6}, true);
    }

    static Result<> Save() { return LevelEditorSaveLoad::SaveLevel(LevelEditorSaveLoad::MapsFolder(), "Village"); }
    std::string File() const { return Files::Read(MapPath("Village.quelora")).value(); }
    // The file groups its records by catalogue object, so a record is found by its name and not by
    // its position. A missing one fails the test, which then goes on with an empty record.
    static SaveObjectSpecificData Record(const SaveInfo& map, std::size_t object) {
        for (const auto& group : map.ObjectsSavingList) {
            for (const auto& record : group.ObjectData) {
                if (record.ObjectName == std::to_string(object)) return record;
            }
        }
        ADD_FAILURE() << "no object " << object;
        return {};
    }

    void TestPlayAWhile() {
        Click("PlayButton");
        WaitUntilLoaded();
        PlayAWhile();
    }

    /// As the load window's Play does.
    void OpenForATestPlayAndPlayAWhile() {
        GameManager::Instance->StartRoutine(
            LevelEditorSaveLoad::LoadLevelPlayMode(nullptr, LevelEditorSaveLoad::MapsFolder(), "Village"));
        WaitUntilLoaded();
        PlayAWhile();
    }

    /// Long enough for the walker in the cottage, which the player opens, to be on its way.
    void PlayAWhile() {
        Tap(Placed(OUTER_COTTAGE));
        Seconds(3);
        // The path leads from (-14.88, 7.16) to (-13, 7), about 1.89 away, so more than 1 means
        // that the walker is well under way. Had it not left its place, the saves that follow
        // would prove nothing about it.
        ASSERT_GT(Distance(Placed(WALKER_INSIDE).Position(), {-14.88f, 7.16f}), 1);
        // Leaves the pause window open, which BackToEditing and the save in the middle of a test
        // play rely on.
        Key("Escape");
    }

    void BackToEditing() {
        Click("ContinueButton");
        Click("EditButton");
        WaitFor("UndoButton");
    }

    // What the file held before any change; OpenBazaar fills it anew for each case.
    SaveInfo _read;
};

// Each case starts from a freshly opened bazaar and saves three times: after the change, at once
// again, and after opening the saved file.
TEST_F(ResavingJourney, WhatWasNotMovedIsSavedAsItWasReadAndEverySaveAfterTheFirstIsTheSame) {
    struct Case {
        const char* what;
        std::function<void()> change;
        /// The others are saved where they stand now.
        std::vector<std::size_t> asRead;
    };
    const std::vector<std::size_t> all = {0, 1, 2, 3, 4};
    // A function, because the cottage does not exist until OpenBazaar has run, which is after this
    // table is built. The reference keeps the return from copying the object.
    const auto cottage = [] { return std::ref(Placed(OUTER_COTTAGE)); };
    const Case cases[] = {
        {"nothing", [] {}, all},
        {"a test play", [this] { TestPlayAWhile(), BackToEditing(); }, all},
        {"opened for a test play, and then edited", [this] { OpenForATestPlayAndPlayAWhile(), BackToEditing(); }, all},
        {"the cottage moved, and the move undone",
         [&] {
             Move(cottage(), {2, 1}), Key("Ctrl+Z");
         },
         all},
        {"the key moved out of its cottage, and the move undone",
         [this] {
             // The key lies two cottages deep, so both are opened, the outer one first, before it
             // is dragged.
             ToggleInside(Placed(OUTER_COTTAGE)), ToggleInside(Placed(INNER_COTTAGE));
             Move(Placed(KEY_INSIDE), {0, -3}), Key("Ctrl+Z");
         },
         all},
        {"the cottage moved",
         [&] {
             Move(cottage(), {2, 1});
         },
         {CRATE_OUTSIDE}},
        {"the cottage scaled up", [&] { Select(cottage()), Click("ScaleUpButton"); }, {CRATE_OUTSIDE}},
        {"the cottage flipped", [&] { Select(cottage()), Key("F"); }, {CRATE_OUTSIDE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenBazaar();
        c.change();
        ASSERT_TRUE(Save());
        const std::string first = File();
        const SaveInfo saved = RecordEnvelope::Decode<SaveInfo>(first).value();
        for (std::size_t i = 0; i < PlacedObjects().size(); ++i) {
            const SaveObjectSpecificData written = Record(saved, i);
            const bool asRead = std::ranges::count(c.asRead, i) > 0;
            const PositionSave now(Placed(i).Position().x, Placed(i).Position().y);
            // Compared exactly, since a difference of one rounding is what this test looks for.
            EXPECT_EQ(written.Location, asRead ? Record(_read, i).Location : now) << i;
            EXPECT_EQ(written.Scale, asRead ? Record(_read, i).Scale : Placed(i).WorldScale().x) << i;
        }

        ASSERT_TRUE(Save());
        // Comparing inside EXPECT_TRUE keeps the bytes of the file out of the failure message.
        EXPECT_TRUE(File() == first) << "saved again";
        Load("Village");
        ASSERT_TRUE(Save());
        EXPECT_TRUE(File() == first) << "opened and saved again";
        for (std::size_t i = 0; i < PlacedObjects().size(); ++i) {
            const PositionSave place = Record(saved, i).Location;
            // The scene may be off by a rounding where a building's arithmetic places its
            // contents. Floats just beyond 16 lie about 2e-6 apart, so 1e-5 allows some five
            // steps.
            EXPECT_LT(Distance(Placed(i).Position(), {place.x, place.y}), 1e-5f) << "the editor shows " << i;
        }
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

TEST_F(ResavingJourney, AMapSavedInTheMiddleOfATestPlayIsSavedAsItWasRead) {
    OpenBazaar();
    TestPlayAWhile();
    Click("SaveGameButton");
    Click("SaveFileNameInput");
    // Selects the name in the field, so that typing replaces it.
    Key("Ctrl+A");
    Type("Bazaar");
    Click("SaveUIWindowMobile/SaveButton");
    // The window closes once the save has gone through, so the file is read only after that.
    WaitUntilGone("SaveFileNameInput");
    const SaveInfo saved = Files::Read(MapPath("Bazaar.quelora")).and_then(RecordEnvelope::Decode<SaveInfo>).value();
    for (std::size_t i = 0; i < PlacedObjects().size(); ++i) {
        EXPECT_EQ(Record(saved, i).Location, Record(_read, i).Location) << i;
        EXPECT_EQ(Record(saved, i).Scale, Record(_read, i).Scale) << i;
    }
}

TEST_F(ResavingJourney, AStoryMapOpenedAsOnesOwnIsSavedWhereItWasReadAndThenAlwaysTheSame) {
    Start();
    const auto story = LevelEditorSaveLoad::ReadBuiltInMap(LevelEditorSaveLoad::BuiltInMapPath("Egypt", "OasisBazaar"));
    ASSERT_TRUE(story) << story.error();
    // Stored among the player's maps, the story map can be opened and saved like one of their own.
    Put(MapPath("Bazaar.quelora"), RecordEnvelope::Encode(*story));
    Load("Bazaar");
    ASSERT_TRUE(LevelEditorSaveLoad::SaveLevel(LevelEditorSaveLoad::MapsFolder(), "Bazaar"));
    const std::string first = Files::Read(MapPath("Bazaar.quelora")).value();
    // Placing keeps the order of the groups and of the objects in them.
    const SaveInfo saved = RecordEnvelope::Decode<SaveInfo>(first).value();
    // The sizes are asserted first, as the loops below use one index for both maps.
    ASSERT_EQ(saved.ObjectsSavingList.size(), story->ObjectsSavingList.size());
    for (std::size_t g = 0; g < story->ObjectsSavingList.size(); ++g) {
        const auto& read = story->ObjectsSavingList[g].ObjectData;
        const auto& written = saved.ObjectsSavingList[g].ObjectData;
        ASSERT_EQ(written.size(), read.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(written[i].Location, read[i].Location) << read[i].ObjectName;
            EXPECT_EQ(written[i].Scale, read[i].Scale) << read[i].ObjectName;
        }
    }
    ASSERT_TRUE(LevelEditorSaveLoad::SaveLevel(LevelEditorSaveLoad::MapsFolder(), "Bazaar"));
    EXPECT_TRUE(Files::Read(MapPath("Bazaar.quelora")) == first) << "saved again";
    Load("Bazaar");
    ASSERT_TRUE(LevelEditorSaveLoad::SaveLevel(LevelEditorSaveLoad::MapsFolder(), "Bazaar"));
    EXPECT_TRUE(Files::Read(MapPath("Bazaar.quelora")) == first) << "opened and saved again";
}

}  // namespace
}  // namespace quelora
