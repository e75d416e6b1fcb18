/*
 * Breaks the disk under each way of storing and checks that the old files survive and that the
 * next store works. The STORINGS table feeds three suites that share one fixture: SetUp edits a
 * map and stores once, and the tests then compare snapshots of the data folder taken around
 * further stores. The suites about unreadable and damaged files take only the rows that name a
 * File. The last two tests use the system's own file size limit instead of a simulated fault.
 */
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
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* Name;
    /// Stores something that differs for each `version`.
    void (*Store)(int version);
    /// How many files that writes.
    int Files = 1;
    // Whether a store that fails opens a dialog, which a test must then close before it goes on.
    bool TellsThePlayer = false;
    /// Where it stores, in the data folder, when it reads what it is about to replace and keeps a damaged one aside.
    const char* File = nullptr;
};

// The maps share a name, so only the id tells versions apart.
MapInfo OnlineMap(int id) {
    return MapInfo(DownloadedMapInfo{.LevelName = "Meadow", .MapId = id});
}

// The lambdas capture nothing, which lets them be plain function pointers; what changes between
// stores has to come from `version`.
const Storing STORINGS[] = {
    {"Map",
     [](int version) {
         UniqueIdentificationComponent::AllUniqueObjects.at(0)->Object().SetPosition(Vec2(version));
         // The result is dropped because some tests want this to fail; they judge by the files and
         // the dialog.
         std::ignore = LevelEditorSaveLoad::SaveLevel(LevelEditorSaveLoad::MapsFolder(), "Village");
     },
     1, true},
    {"Progress", [](int version) { ObjectivesSaveLoad::SaveCompletedObjective(std::to_string(version), "Village"); }, 1,
     true, "SaveFiles/Progress/Village.dat"},
    {"Options",
     [](int version) {
         OptionsSaveLoad::Options.MusicVolume = version;
         OptionsSaveLoad::SaveOptions();
     },
     1, false, "SaveFiles/Settings/Cache.txt"},
    {"Achievements",
     [](int version) {
         // The objective is found before the focus goes, so that a save at that moment has
         // something new to write.
         AchievementManager::Instance->ObjectiveFound("Village", std::to_string(version));
         Scene::NotifyFocusChanged(false);
     },
     1, false, "SaveFiles/Settings/AchievementData.quelora"},
    {"Favourites", [](int version) { OnlineMapDataSaveLoad::AddFavoriteMap(OnlineMap(version)); }, 1, false,
     "SaveFiles/OnlineMapInfo/FavoriteMaps.quelora"},
    {"Downloads",
     [](int version) {
         const auto saved =
             OnlineMapDataSaveLoad::SaveDownloadedLevel(RecordEnvelope::Encode(SaveInfo()), OnlineMap(version));
         // Checked in failing stores too: a download that was not saved must not be listed, and a
         // saved one must be.
         EXPECT_EQ(saved.has_value(), OnlineMapDataSaveLoad::FindDownloaded(version) != nullptr);
     },
     2, false, "LocalFiles/OnlineMapInfo/DownloadedMapInfo.quelora"},
    {"Preferences", [](int version) { Preferences::SetInt("SortingMode", version); }, 1, false, "Preferences.json"},
};

class FailingStorageJourney : public MapJourney, public testing::WithParamInterface<Storing> {
protected:
    void SetUp() override {
        // The edit comes first because the Map row moves the first placed object. The store after
        // it writes version 1, the old state that later failures must leave alone.
        Edit({{CRATE, {{"0"}}}});
        Store();
    }

    void Store() { GetParam().Store(++_version); }

    /// Stores on a disk that goes wrong in that way, and expects that this costs nothing, that the player is told where
    /// they should be, and that the next store works.
    void ExpectAFailedStoreToCostNothing(auto way) {
        // Takes `auto` because a way is either the number of the call that fails or a kind of
        // fault.
        const auto before = FilesBelow(DataPath());
        {
            // The fault lasts only to the end of this block, so the second store below meets a
            // working disk.
            const FailingStorage disk(way);
            Store();
            // Without this, a fault that was never reached would let the test pass for nothing.
            EXPECT_TRUE(disk.HasFailed());
            EXPECT_FALSE(disk.WasAskedAgain());
        }
        // The snapshot covers the whole data folder, so a temporary file left behind shows up as
        // well.
        const auto after = FilesBelow(DataPath());
        // Of two files that belong together, neither is left without the other.
        EXPECT_EQ(after, before);
        // Stops here on a mismatch, since the steps below need the dialog to be as expected.
        ASSERT_EQ(GameManager::IsDialogOpen(), GetParam().TellsThePlayer);
        if (GetParam().TellsThePlayer) {
            EXPECT_EQ(Label("ConfirmationText"), Term("UNABLE_TO_SAVE_MAP_WRITE_FAIL_TEXT"));
            Click("OK_Btn");
        }
        TakeErrors();

        Store();
        // Compared with the state after the failure, so a store that quietly does nothing is
        // caught.
        EXPECT_NE(FilesBelow(DataPath()), after);
    }

private:
    int _version = 0;
};

TEST_P(FailingStorageJourney, WhicheverCallFailsTheOldFilesStayAndTheNextWriteWorks) {
    // Two files mean twice the calls, so for Downloads the fault also falls after the first file
    // is complete. Versions keep rising: call 0 fails with version 2 and succeeds with 3, call 1
    // fails with 4 and succeeds with 5.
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
    // The fault did strike, yet no byte may be lost and the player hears nothing of it.
    EXPECT_TRUE(disk.HasFailed());
    EXPECT_FALSE(disk.HasLostBytes());
    EXPECT_FALSE(GameManager::IsDialogOpen());
    EXPECT_NE(FilesBelow(DataPath()), before);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, FailingStorageJourney, testing::ValuesIn(STORINGS),
                         [](const auto& info) { return info.param.Name; });

std::vector<Storing> ThoseThatReadFirst() {
    std::vector<Storing> storings;
    // A null File drops the row, which leaves all but Map.
    std::ranges::copy_if(STORINGS, std::back_inserter(storings), [](const Storing& storing) { return storing.File; });
    return storings;
}

// Adds nothing, but a suite of its own can be given the shorter list of rows.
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
    // Old content must still be found under its own name or beside it: what was in Village.dat is
    // either still there or in Village.dat.damaged.
    for (const auto& [file, content] : before) {
        EXPECT_THAT(after, testing::Contains(testing::Pair(testing::AnyOf(file, file + ".damaged"), content))) << file;
    }
    // Holds for Progress too, because the store itself succeeds.
    EXPECT_FALSE(GameManager::IsDialogOpen());
}

INSTANTIATE_TEST_SUITE_P(EveryKindThatReadsFirst, ReadFailingStorageJourney, testing::ValuesIn(ThoseThatReadFirst()),
                         [](const auto& info) { return info.param.Name; });

class DamagedFileJourney : public FailingStorageJourney {
protected:
    // With this many copies present the game is expected to find no free name for another.
    static constexpr int MOST_DAMAGED_COPIES = 100;

    std::string File() const { return DataPath(GetParam().File); }

    static std::string Copy(const std::string& file, int copy) {
        // Copy 1 ends in .damaged, copy 2 in .damaged-2, and so on up to .damaged-100.
        return copy == 1 ? file + ".damaged" : fmt::format("{}.damaged-{}", file, copy);
    }

    /// The file and every copy of it.
    std::map<std::string, std::string> FileAndCopies() const {
        auto files = FilesBelow(DataPath());
        // The keys are relative to the data folder, so they are compared with the row's File and
        // not with the full path from File().
        std::erase_if(files, [](const auto& file) { return !file.first.starts_with(GetParam().File); });
        return files;
    }

    void DismissTheDialogIfAny() {
        if (GetParam().TellsThePlayer) {
            Frames(2);
            EXPECT_EQ(Label("ConfirmationText"), Term("UNABLE_TO_SAVE_MAP_WRITE_FAIL_TEXT"));
            Click("OK_Btn");
            // Otherwise the next store's dialog could be mistaken for this one.
            RunUntil("the dialog to close", [] { return !GameManager::IsDialogOpen(); });
        }
    }
};

TEST_P(DamagedFileJourney, WhileADamagedFileCannotBeKeptNothingIsWrittenOverIt) {
    // The file is damaged while the game is stopped, so that the game meets it when it starts.
    Stop();
    Put(File(), "damaged");
    for (int copy = 1; copy <= MOST_DAMAGED_COPIES; ++copy) Put(Copy(File(), copy), "an earlier copy");
    const auto before = FileAndCopies();
    Start();
    EXPECT_EQ(FileAndCopies(), before) << "at the start";
    Store();
    DismissTheDialogIfAny();
    // The second store shows that one refused attempt does not make the game forget the damage.
    Store();
    DismissTheDialogIfAny();
    EXPECT_EQ(FileAndCopies(), before) << "at the first and the second store";

    // A gap in the middle must be found: the damaged file moves to copy 50 and its own name gets
    // new content.
    ASSERT_TRUE(Files::Delete(Copy(File(), 50)));
    Store();
    EXPECT_EQ(Files::Read(Copy(File(), 50)), "damaged");
    EXPECT_THAT(Files::Read(File()), testing::Optional(testing::Ne("damaged")));
    EXPECT_FALSE(GameManager::IsDialogOpen());
    TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(EveryKindThatReadsFirst, DamagedFileJourney, testing::ValuesIn(ThoseThatReadFirst()),
                         [](const auto& info) { return info.param.Name; });

/// While it lives, no file may grow past so many bytes, as under `ulimit -f`.
class FileSizeLimit {
public:
    // The limit holds for the whole process. Passing it raises SIGXFSZ, which ends a process that
    // neither ignores nor handles it; the tests count on the write failing with "File too large"
    // instead.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        rlimit limited = _before;
        // Only the soft limit is lowered. An ordinary process could not raise a lowered hard limit
        // again, and the destructor would fail to restore it.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // A copy would put the old limit back as soon as it died, while the first is still meant to
    // hold.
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
        // Half the old size lets the write begin and stops it partway: a map of 1000 bytes would
        // get 500.
        const FileSizeLimit limit(before.size() / 2);
        Key("Ctrl+S");
        Frames(2);
        EXPECT_EQ(Label("ConfirmationText"), Term("UNABLE_TO_SAVE_MAP_WRITE_FAIL_TEXT"));
        Click("OK_Btn");
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("File too large")));
    EXPECT_EQ(Files::Read(file), before);
    EXPECT_EQ(GameManager::Instance->CurrentLevelName, "Village");
    // The edit lives on in memory, so the save below, with the limit gone, can still write it.
    EXPECT_EQ(Placed(0).Position(), Vec2(7, 7));

    Key("Ctrl+S");
    EXPECT_NE(Files::Read(file), before);
}

TEST_F(FileSizeLimitJourney, AFirstStartOnAFullDiskPlaysOnTheDefaultsAndLeavesNoFile) {
    {
        // Even at 0 an empty file can be created, so the check for an empty folder also finds one
        // left behind.
        const FileSizeLimit limit(0);
        Start();
        EXPECT_EQ(OptionsSaveLoad::Options.MusicVolume, OptionsToSave().MusicVolume);
        OptionsSaveLoad::Options.MusicVolume = 80;
        OptionsSaveLoad::SaveOptions();
        EXPECT_THAT(FilesBelow(DataPath()), testing::IsEmpty());
    }
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("File too large")));

    // Nothing is set again here: the 80 read back below is the value that could not be stored
    // under the limit.
    OptionsSaveLoad::SaveOptions();
    const auto options =
        Files::Read(DataPath("SaveFiles/Settings/Cache.txt")).and_then(RecordEnvelope::Decode<OptionsToSave>);
    EXPECT_EQ(options.value().MusicVolume, 80);
}

}  // namespace
}  // namespace quelora
