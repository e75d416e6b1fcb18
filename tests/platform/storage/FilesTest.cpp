/*
 * Checks how files are written, read and set aside in a real temporary folder, with single system
 * calls replaced where a disk must fail, stutter or die. Preferences are tested on top of that.
 * Restart stands for a new run: it drops the run state and opens the data folder again, so what is
 * read afterwards comes from disk.
 */
#include "platform/storage/Files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/base/RunState.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "support/FailingStorage.h"
#include "support/TemporaryFolder.h"

namespace quelora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Storage : public testing::Test {
protected:
    ~Storage() override { ResetRunState(); }

    // Counts straight from the folder, because Files::List leaves out what an unfinished write
    // left behind.
    std::ptrdiff_t EntriesOnDisk() const {
        return std::distance(std::filesystem::directory_iterator(folder.Path()), {});
    }

    void Restart() {
        ResetRunState();
        ASSERT_TRUE(DataFolder::Open(folder.Path()));
    }

    TemporaryFolder folder;
    const std::string file = folder / "map";
};

TEST_F(Storage, WhicheverStepOfAWriteFailsTheOldFileStaysWhole) {
    ASSERT_TRUE(Files::Write(file, "old"));
    // Each round lets another call of the write fail. One entry on disk means that no partial file
    // was left either.
    for (int call = 0; call < FailingStorage::CALLS_OF_A_WRITE; ++call) {
        const FailingStorage disk(call);
        const auto written = Files::Write(file, "new");
        ASSERT_FALSE(written) << call;
        EXPECT_THAT(written.error(), HasSubstr("No space left"));
        EXPECT_EQ(Files::Read(file), "old");
        EXPECT_EQ(EntriesOnDisk(), 1);
    }
    // With the failure placed just past the last call the write succeeds, which shows that the
    // loop has covered every call.
    const FailingStorage disk(FailingStorage::CALLS_OF_A_WRITE);
    EXPECT_TRUE(Files::Write(file, "new"));
    EXPECT_EQ(Files::Read(file), "new");
}

TEST_F(Storage, ADiskThatTakesOneByteAtATimeGetsThemAll) {
    // Ignores the length asked for, so the writer has to go on from the count returned.
    FileCalls::Current().Write = [](int to, const void* bytes, std::size_t) { return write(to, bytes, 1); };
    ASSERT_TRUE(Files::Write(folder / "new/folder/map", "every byte"));
    EXPECT_EQ(Files::Read(folder / "new/folder/map"), "every byte");
}

TEST_F(Storage, WhatADyingWriteLeavesIsNeverListedAndGoesAtTheNextStart) {
    ASSERT_TRUE(Files::Write(file, "old"));
    ASSERT_TRUE(Files::Write(folder / "castle", ""));
    FileCalls::Current().Flush = [](int) -> int { _exit(0); };
    // The write dies in a child process, so the test goes on. Its partial file is the third entry
    // beside map and castle until opening the data folder removes it.
    EXPECT_EXIT(void(Files::Write(file, "new")), testing::ExitedWithCode(0), "");

    EXPECT_EQ(EntriesOnDisk(), 3);
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre("castle", "map"));
    EXPECT_EQ(Files::Read(file), "old");
    Restart();
    EXPECT_EQ(EntriesOnDisk(), 2);
}

TEST_F(Storage, WhatCannotBeReadOrWrittenIsRefused) {
    ASSERT_TRUE(Files::Write(file, "12345"));
    EXPECT_TRUE(Files::Read(file, 5));
    // A limit below the size refuses the file instead of cutting it.
    EXPECT_FALSE(Files::Read(file, 4));
    EXPECT_FALSE(Files::Read(folder.Path()));
    EXPECT_FALSE(Files::Read(folder / "missing"));
    EXPECT_FALSE(DataFolder::Open(file + "/data"));
}

TEST_F(Storage, ADamagedFileIsKeptWithoutEverOverwritingAnEarlierCopy) {
    constexpr int MORE_THAN_ARE_KEPT = 1000;
    int kept = 0;
    for (; kept < MORE_THAN_ARE_KEPT; ++kept) {
        ASSERT_TRUE(Files::Write(file, std::to_string(kept)));
        if (!Files::KeepDamaged(file)) break;
    }
    ASSERT_LT(kept, MORE_THAN_ARE_KEPT);
    EXPECT_EQ(Files::Read(file), std::to_string(kept));
    EXPECT_EQ(Files::Read(file + ".damaged"), "0");
    EXPECT_EQ(Files::Read(file + ".damaged-2"), "1");
    // If the fourth attempt were refused, kept would be 3: the copies hold 0, 1 and 2, the last as
    // .damaged-3, and the file itself still holds 3.
    EXPECT_EQ(Files::Read(fmt::format("{}.damaged-{}", file, kept)), std::to_string(kept - 1));
    EXPECT_EQ(EntriesOnDisk(), kept + 1);

    ASSERT_TRUE(Files::Write(folder / "empty", ""));
    // An empty file has nothing worth a copy: the call succeeds and leaves it in place.
    EXPECT_TRUE(Files::KeepDamaged(folder / "empty"));
    EXPECT_TRUE(Files::Exists(folder / "empty"));
    EXPECT_FALSE(Files::KeepDamaged(folder / "missing"));
}

TEST_F(Storage, PreferencesOutlastTheRun) {
    Restart();
    Preferences::SetInt("Launches", 3);
    Preferences::SetString("Search", "Zoë \"x\"");
    Restart();
    EXPECT_EQ(Preferences::GetInt("Launches"), 3);
    EXPECT_EQ(Preferences::GetString("Search"), "Zoë \"x\"");
    EXPECT_EQ(Preferences::GetInt("Search", 7), 7);
}

TEST_F(Storage, DamagedPreferencesReadAsEmptyAndAreKeptBeforeAChangeIsStored) {
    const std::string file = folder / "Preferences.json";
    // What lies too deep is dropped, so the rest reads as it is.
    const std::string deep = R"({"Launches":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    const std::pair<std::string, std::string> damagedAndCopy[] = {
        {"", ""}, {R"({"Launches": 3)", ".damaged"}, {"[3]", ".damaged-2"}, {deep, ""}};
    for (const auto& [damaged, copy] : damagedAndCopy) {
        ASSERT_TRUE(Files::Write(file, damaged));
        Restart();
        EXPECT_EQ(Preferences::GetInt("Launches"), 0);
        Preferences::SetInt("Other", 1);
        Restart();
        EXPECT_EQ(Preferences::GetInt("Other"), 1);
        if (!copy.empty()) {
            EXPECT_EQ(Files::Read(file + copy), damaged);
        }
    }
    // The preferences and two copies: neither the empty file nor the one nested too deep is set
    // aside.
    EXPECT_EQ(EntriesOnDisk(), 3);
}

}  // namespace
}  // namespace quelora
