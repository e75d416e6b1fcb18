/*
 * Writes a story of three maps into a temporary assets folder and checks that validating them in
 * order replaces wrong counts with those worked out from the map files, and finds nothing to
 * correct the second time.
 */
#include "maps/LevelData.h"

#include <gmock/gmock.h>

#include "maps/records/RecordEnvelope.h"
#include "maps/records/SaveInfo.h"
#include "platform/base/RunState.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "support/TemporaryFolder.h"

namespace quelora {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST(LevelData, ValidationCorrectsTheCountsOfAStory) {
    const TemporaryFolder assets;
    ASSERT_TRUE(Files::Write(assets / "Data/GameMissionFiles.json",
                             R"({"ResourceLocationPaths":[{"FolderName":"Tale","FileNames":["7","8","10"]}]})"));
    std::vector<LevelData::LevelTypeData> maps;
    for (const std::size_t objectives : {7, 8, 10}) {
        const std::vector<SaveObjectSpecificData> finds(objectives, {.ObjectName = "1", .IsObjective = true});
        // The object named "2" is no objective, so the counts must leave it out.
        const SaveInfo map{.ObjectsSavingList = {{1, finds}, {2, {{"2"}}}}};
        maps.push_back({.FileName = std::to_string(objectives)});
        ASSERT_TRUE(Files::Write(assets / "SaveLoad/SaveFiles/Tale/" + maps.back().FileName + ".txt",
                                 RecordEnvelope::Encode(map)));
    }
    ResetRunState();
    Resources::SetFolder(assets.Path());

    // `required` and `last` carry the story's running state from one map to the next, so each pass
    // starts them at zero.
    for (const bool wereRight : {false, true}) {
        int required = 0, last = 0;
        for (auto& map : maps) EXPECT_EQ(map.Validate(required, last), wereRight);
    }
    const auto needs = [](int finds) { return Field(&LevelData::LevelTypeData::RequiredFinds, finds); };
    // The values fit adding half of the previous map's objectives, rounded down: 0, then 7 / 2 =
    // 3, then 3 + 8 / 2 = 7.
    EXPECT_THAT(maps, ElementsAre(needs(0), needs(3), needs(7)));
    EXPECT_EQ(maps.back().ObjectivesInMap, 10);
    ResetRunState();
}

}  // namespace
}  // namespace quelora
