#include "journeys/MapJourney.h"
#include "maps/ObjectivesSaveLoad.h"
#include "maps/OptionsSaveLoad.h"
#include "online/OnlineMapDataSaveLoad.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "services/achievements/AchievementManager.h"
#include "support/FailingStorage.h"
#include "support/FilesBelow.h"

namespace quelora {
namespace {

/// One way in which the game stores something.
struct Storing {
    const char* Name;
    /// Stores something that differs for each `version`.
    void (*Store)(int version);
    /// How many files that writes.
    int Files = 1;
    bool TellsThePlayer = false;
};

MapInfo OnlineMap(int id) {
    return MapInfo(DownloadedMapInfo{.LevelName = "Meadow", .MapId = id});
}

const Storing STORINGS[] = {
    {"Map",
     [](int version) {
         UniqueIdentificationComponent::AllUniqueObjects.at(0)->Object().SetPosition(Vec2(version));
         std::ignore = LevelEditorSaveLoad::SaveLevel(LevelEditorSaveLoad::MapsFolder(), "Village");
     },
     1, true},
    {"Progress", [](int version) { ObjectivesSaveLoad::SaveCompletedObjective(std::to_string(version), "Village"); }, 1,
     true},
    {"Options",
     [](int version) {
         OptionsSaveLoad::Options.MusicVolume = version;
         OptionsSaveLoad::SaveOptions();
     }},
    {"Achievements",
     [](int version) {
         AchievementManager::Instance->ObjectiveFound("Village", std::to_string(version));
         Scene::NotifyFocusChanged(false);
     }},
    {"Favourites", [](int version) { OnlineMapDataSaveLoad::AddFavoriteMap(OnlineMap(version)); }},
    {"Downloads",
     [](int version) {
         const auto saved =
             OnlineMapDataSaveLoad::SaveDownloadedLevel(RecordEnvelope::Encode(SaveInfo()), OnlineMap(version));
         EXPECT_EQ(saved.has_value(), OnlineMapDataSaveLoad::FindDownloaded(version) != nullptr);
     },
     2},
    {"Preferences", [](int version) { Preferences::SetInt("SortingMode", version); }},
};

class FailingStorageJourney : public MapJourney, public testing::WithParamInterface<Storing> {};

TEST_P(FailingStorageJourney, WhicheverCallFailsTheOldFilesStayAndTheNextWriteWorks) {
    const Storing& storing = GetParam();
    Edit({{CRATE, {{"0"}}}});
    int version = 1;
    storing.Store(version);

    for (int call = 0; call < FailingStorage::CALLS_OF_A_WRITE * storing.Files; ++call) {
        SCOPED_TRACE(call);
        const auto before = FilesBelow(DataPath());
        {
            const FailingStorage disk(call);
            storing.Store(++version);
            EXPECT_TRUE(disk.HasFailed());
        }
        const auto after = FilesBelow(DataPath());
        EXPECT_THAT(after, testing::IsSupersetOf(before));
        // Of two files the first may be there, which nothing refers to yet.
        EXPECT_LT(after.size(), before.size() + storing.Files);
        ASSERT_EQ(GameManager::IsDialogOpen(), storing.TellsThePlayer);
        if (storing.TellsThePlayer) {
            EXPECT_EQ(Label("ConfirmationText"), Term("UNABLE_TO_SAVE_MAP_WRITE_FAIL_TEXT"));
            Click("OK_Btn");
        }
        TakeErrors();

        storing.Store(++version);
        EXPECT_NE(FilesBelow(DataPath()), after);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, FailingStorageJourney, testing::ValuesIn(STORINGS),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace quelora
