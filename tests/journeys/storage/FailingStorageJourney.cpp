#include <sys/resource.h>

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
    /// Whether it reads what it is about to replace.
    bool ReadsFirst = false;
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
     true, true},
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
    {"Favourites", [](int version) { OnlineMapDataSaveLoad::AddFavoriteMap(OnlineMap(version)); }, 1, false, true},
    {"Downloads",
     [](int version) {
         const auto saved =
             OnlineMapDataSaveLoad::SaveDownloadedLevel(RecordEnvelope::Encode(SaveInfo()), OnlineMap(version));
         EXPECT_EQ(saved.has_value(), OnlineMapDataSaveLoad::FindDownloaded(version) != nullptr);
     },
     2, false, true},
    {"Preferences", [](int version) { Preferences::SetInt("SortingMode", version); }},
};

class FailingStorageJourney : public MapJourney, public testing::WithParamInterface<Storing> {
protected:
    void SetUp() override {
        Edit({{CRATE, {{"0"}}}});
        Store();
    }

    void Store() { GetParam().Store(++_version); }

    /// Stores on a disk that goes wrong in that way, and expects that this costs nothing, that the player is told where
    /// they should be, and that the next store works.
    void ExpectAFailedStoreToCostNothing(auto way) {
        const auto before = FilesBelow(DataPath());
        {
            const FailingStorage disk(way);
            Store();
            EXPECT_TRUE(disk.HasFailed());
            EXPECT_FALSE(disk.WasAskedAgain());
        }
        const auto after = FilesBelow(DataPath());
        EXPECT_THAT(after, testing::IsSupersetOf(before));
        // Of two files the first may be there, which nothing refers to yet.
        EXPECT_LT(after.size(), before.size() + GetParam().Files);
        ASSERT_EQ(GameManager::IsDialogOpen(), GetParam().TellsThePlayer);
        if (GetParam().TellsThePlayer) {
            EXPECT_EQ(Label("ConfirmationText"), Term("UNABLE_TO_SAVE_MAP_WRITE_FAIL_TEXT"));
            Click("OK_Btn");
        }
        TakeErrors();

        Store();
        EXPECT_NE(FilesBelow(DataPath()), after);
    }

private:
    int _version = 0;
};

TEST_P(FailingStorageJourney, WhicheverCallFailsTheOldFilesStayAndTheNextWriteWorks) {
    for (int call = 0; call < FailingStorage::CALLS_OF_A_WRITE * GetParam().Files; ++call) {
        SCOPED_TRACE(call);
        ExpectAFailedStoreToCostNothing(call);
    }
    SCOPED_TRACE("a write call that takes nothing");
    ExpectAFailedStoreToCostNothing(FailingStorage::Fault::WritesNothing);
}

TEST_P(FailingStorageJourney, ADiskThatTakesPartOfEachWriteGetsEveryByte) {
    const auto before = FilesBelow(DataPath());
    const FailingStorage disk(FailingStorage::Fault::ShortWrites);
    Store();
    EXPECT_TRUE(disk.HasFailed());
    EXPECT_FALSE(disk.HasLostBytes());
    EXPECT_FALSE(GameManager::IsDialogOpen());
    EXPECT_NE(FilesBelow(DataPath()), before);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, FailingStorageJourney, testing::ValuesIn(STORINGS),
                         [](const auto& info) { return info.param.Name; });

std::vector<Storing> ThoseThatReadFirst() {
    std::vector<Storing> storings;
    std::ranges::copy_if(STORINGS, std::back_inserter(storings), &Storing::ReadsFirst);
    return storings;
}

class ReadFailingStorageJourney : public FailingStorageJourney {};

TEST_P(ReadFailingStorageJourney, AFileThatCannotBeReadBeforeAWriteIsKeptBesideTheNewOne) {
    const auto before = FilesBelow(DataPath());
    {
        const FailingStorage disk(FailingStorage::Fault::ReadsFail);
        Store();
        EXPECT_TRUE(disk.HasFailed());
    }
    TakeErrors();
    const auto after = FilesBelow(DataPath());
    EXPECT_NE(after, before);
    for (const auto& [file, content] : before) {
        EXPECT_THAT(after, testing::Contains(testing::Pair(testing::AnyOf(file, file + ".damaged"), content))) << file;
    }
    EXPECT_FALSE(GameManager::IsDialogOpen());
}

INSTANTIATE_TEST_SUITE_P(EveryKindThatReadsFirst, ReadFailingStorageJourney, testing::ValuesIn(ThoseThatReadFirst()),
                         [](const auto& info) { return info.param.Name; });

/// While it lives, no file may grow past so many bytes, as under `ulimit -f`.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        rlimit limited = _before;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

using FileSizeLimitJourney = MapJourney;

TEST_F(FileSizeLimitJourney, AMapLargerThanTheLimitIsNotSavedAndStaysOpenWithItsEdit) {
    Edit({{CRATE, {{"0"}}}});
    const std::string file = MapPath("Village.quelora");
    const std::string before = Files::Read(file).value();
    Placed(0).SetPosition({7, 7});
    {
        const FileSizeLimit limit(before.size() / 2);
        Key("Ctrl+S");
        Frames(2);
        EXPECT_EQ(Label("ConfirmationText"), Term("UNABLE_TO_SAVE_MAP_WRITE_FAIL_TEXT"));
        Click("OK_Btn");
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("File too large")));
    EXPECT_EQ(Files::Read(file), before);
    EXPECT_EQ(GameManager::Instance->CurrentLevelName, "Village");
    EXPECT_EQ(Placed(0).Position(), Vec2(7, 7));

    Key("Ctrl+S");
    EXPECT_NE(Files::Read(file), before);
}

}  // namespace
}  // namespace quelora
