/*
 * Bakes maps written in the short map language and checks the records that come out of them.
 * BakeTown writes one map, bakes everything and decodes the saved file into _town, which All and
 * PlacesOf then search by object id. The last two tests go without it: one bakes a story of three
 * maps, the other draws a preview straight from the sources.
 */
#include "bake/BakeFixture.h"
#include "bake/sheets/MapPreview.h"
#include "maps/records/RecordEnvelope.h"
#include "maps/records/SaveInfo.h"

namespace quelora {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;
using Records = std::vector<SaveObjectSpecificData>;

class MapBaking : public BakeFixture {
protected:
    // Must match the order in which the fixture's constructor adds the objects.
    enum Id { KEY = 7001, RING, ROCK, DOG, POND, CRATE, HUT };

    void BakeTown(const std::string& objects) {
        Add({{"maps/Rome/Town.yaml", Map(objects)}});
        ASSERT_EQ(Bake(), "");
        // Replaces the map of an earlier call, so a test that compares two bakes has to copy what
        // it needs first.
        _town = RecordEnvelope::Decode<SaveInfo>(ContentsOf(Baked("SaveLoad/SaveFiles/Rome/Town.txt"))).value();
    }

    // An id that the map does not use gives an empty list, and at(0) on it throws.
    Records All(Id id) const {
        const auto group = std::ranges::find(_town.ObjectsSavingList, id, &ObjectSavingInfo::ObjectId);
        return group == _town.ObjectsSavingList.end() ? Records() : group->ObjectData;
    }

    std::vector<PositionSave> PlacesOf(Id id) const {
        std::vector<PositionSave> places;
        for (const auto& record : All(id)) places.push_back(record.Location);
        return places;
    }

    SaveInfo _town;
};

// The farm stands at 10, 1, mirrored and twice as large. The hut, 1 to its right, lands at 10 - 2
// = 8, and the key, 0.5, 0.25 from the hut, at 8 - 1 = 7 and 1 + 0.5 = 1.5. The sign of the scale
// holds the mirroring: the hut has -2, while the key's own flip cancels the group's and leaves 2.
// The dog's second point, 2, -1, becomes 10 - 4 = 6 and 1 - 2 = -1.
TEST_F(MapBaking, AMirroredGroupMirrorsItsBuildingItsContentsAndItsPaths) {
    BakeTown(R"(
- Farm 10,1 flip scale=2
groups:
  Farm:
    - Hut 1,0 layer=1:
        - Key 0.5,0.25 flip hint=ROMAN_A
    - Dog 0,-1 2,-1)");
    const SaveObjectSpecificData hut = All(HUT).at(0), key = All(KEY).at(0), dog = All(DOG).at(0);
    EXPECT_EQ(_town.TimePeriodColor, 1);
    EXPECT_EQ(hut.Location, PositionSave(8, 1));
    EXPECT_EQ(hut.Scale, -2);
    EXPECT_EQ(hut.DepthLayer, 10);
    EXPECT_EQ(key, (SaveObjectSpecificData{.ObjectName = "7001",
                                           .IsObjective = true,
                                           .TooltipInfo = "ROMAN_A",
                                           .HasTranslationKey = true,
                                           .Location = {7, 1.5f},
                                           .Scale = 2,
                                           .DepthLayer = 10,
                                           .ParentObjId = std::stoi(hut.ObjectName)}));
    EXPECT_THAT(dog.MovingLocations, ElementsAre(PositionSave(10, -1), PositionSave(6, -1)));
    EXPECT_EQ(dog.Scale, -1);
}

// The row places its corner at 2, 0 once, not once for each leg. The middle one of three dogs
// falls on the bend, as both legs are equally long. The second line of the fill is shifted by half
// a step, which leaves room for one key at 0.5.
TEST_F(MapBaking, RowsTrailsAndFillsReachTheirEnds) {
    BakeTown("- row Rock 0,0 2,0 2,1 step=1\n- trail Dog 0,0 2,2 4,0 count=3\n- fill Key 0,0 1,1 step=1");
    using P = PositionSave;
    EXPECT_THAT(PlacesOf(ROCK), ElementsAre(P(0, 0), P(1, 0), P(2, 0), P(2, 1)));
    EXPECT_THAT(PlacesOf(DOG), ElementsAre(P(0, 0), P(2, 2), P(4, 0)));
    EXPECT_THAT(PlacesOf(KEY), ElementsAre(P(0, 0), P(1, 0), P(0.5f, 1)));
}

// The rings come first in the list, so the obstacles after them must already be known when they
// are scattered.
TEST_F(MapBaking, ScatterKeepsOffWaterPathsAndHousesWhereverTheyAreListed) {
    BakeTown("- scatter Ring -6,-4 6,4 count=150 clump=0\n- Pond -3,0\n- Hut 3,0\n- Dog -6,-3 6,-3");
    ASSERT_THAT(All(RING), SizeIs(150));
    for (const auto [x, y] : PlacesOf(RING)) {
        // The pond has a radius of 2 around -3, 0; the limit leaves a little play.
        EXPECT_GT(Distance({x, y}, {-3, 0}), 1.9) << "in the pond";
        // The hut is 3 wide and 3 high and stands on 3, 0, which gives this rectangle.
        EXPECT_FALSE((Rect{{1.5f, 0}, {4.5f, 3}}.Contains({x, y}))) << "behind the hut";
        EXPECT_GT(std::abs(y + 3), 0.25) << "on the path";
    }
}

// The second map puts another objective and another scatter in front of the same two lines.
// Neither the random places nor the names may therefore depend on the line number or on what was
// placed before.
TEST_F(MapBaking, AnEditElsewhereMovesNoScatterAndRenamesNoObjective) {
    const std::string before = "- scatter Rock 0,0 9,9 count=9\n- Key -5,0 hint=ROMAN_A";
    BakeTown(before);
    const auto rocks = PlacesOf(ROCK);
    const std::string name = All(KEY).at(0).ObjectName;
    BakeTown("- Ring -9,0 hint=ROMAN_A\n- scatter Dog -9,5 -5,9 count=3\n" + before);
    EXPECT_EQ(PlacesOf(ROCK), rocks);
    EXPECT_EQ(All(KEY).at(0).ObjectName, name);
}

// BakeTown asserts that the bake reports no mistake, and that is the whole check. A failure leaves
// BakeTown but not the loop, so the other covers are still tried. The first rock spans x from 0 to
// 1 and the key from -0.1 to 0.1, so half of the key stays in view.
TEST_F(MapBaking, AnObjectiveMayBeHalfHiddenOrBehindWhatBreaksOrWalksAway) {
    for (const char* cover : {"Rock 0.5,-0.1", "Crate 0,-0.1", "Dog 0,-0.1 3,0", "Rock 0,0.1"}) {
        BakeTown(fmt::format("- Key 0,0 hint=ROMAN_A\n- {}", cover));
    }
}

// Half is taken of each map and rounded down before adding. A and B have 3 finds each, so B needs
// 1 and C needs 1 + 1 = 2, not half of 6.
TEST_F(MapBaking, AStoryUnlocksEachMapWithHalfOfTheFindsBeforeIt) {
    const std::string two = "- Key 0,0 hint=ROMAN_A\n- Ring 2,0 hint=ROMAN_A\n";
    Add({{"maps/Rome/A.yaml", Map(two + "- Dog 4,0 hint=ROMAN_A\ncamera: [1.5, -2]")},
         {"maps/Rome/B.yaml", Map(two + "- Dog 4,0 hint=ROMAN_A")},
         {"maps/Troy/C.yaml", Map(two)},
         {"stories/Tale.yaml", R"(LevelCollection:
            - {Map: Rome/A, DisplayName: T-A, TranslationKey: TOWN}
            - {Map: Rome/B, DisplayName: T-B, TranslationKey: TOWN}
            - {Map: Troy/C, DisplayName: T-C, TranslationKey: TOWN})"}});
    ASSERT_EQ(Bake(), "");
    const nlohmann::json levels = BakedJson("Data/Tale")["LevelCollection"];
    EXPECT_EQ(levels[0], nlohmann::json::parse(R"({"DisplayName": "T-A", "TranslationKey": "TOWN", "FileName": "A",
        "RequiredFinds": 0, "ObjectivesInMap": 3, "CameraStartLocation": [1.5, -2]})"));
    EXPECT_EQ(levels[1]["RequiredFinds"], 1);
    EXPECT_EQ(levels[2]["RequiredFinds"], 2);
    EXPECT_EQ(BakedJson("Data/GameMissionFiles"), nlohmann::json::parse(R"({"ResourceLocationPaths": [
        {"FolderName": "Rome", "FileNames": ["A", "B"]}, {"FolderName": "Troy", "FileNames": ["C"]}]})"));
}

TEST_F(MapBaking, ThePreviewWarnsOfWetFeetAndOfWalkingThroughWalls) {
    Add({{"maps/Rome/Town.yaml", Map(R"(- Pond -3,0
- Hut 3,0
- Rock -3,0
- Rock -3,1 anywhere
- Dog 0,0.3 5,0.3
- Dog 0,2.5 5,2.5)")}});
    AssetSources sources(Source(""));
    EXPECT_THAT(
        MapPreview{"Rome/Town"}.Write(sources, Baked("town.png")),
        ElementsAre(StartsWith("assets/maps/Rome/Town.yaml:7: Rock stands in water"),
                    StartsWith("assets/maps/Rome/Town.yaml:9: Dog walks through the Hut"), StartsWith("6 objects")));
}

}  // namespace
}  // namespace quelora
