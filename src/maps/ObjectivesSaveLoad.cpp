/*
 * Stores the names of found objectives in one progress file per map. Reading and appending choose
 * the file by `DBManager::CurrentMapInfo`: when it is set, the folder and name come from the
 * online map, otherwise from the caller's name in the local folder. Clearing ignores that state
 * and works from the name it is given, in both folders.
 */
#include "maps/ObjectivesSaveLoad.h"

#include <algorithm>

#include "frame/GameManager.h"
#include "maps/LevelData.h"
#include "maps/records/ProgressList.h"
#include "online/DBManager.h"
#include "platform/base/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/text/Unicode.h"

namespace quelora {
namespace {

constexpr std::string_view EXTENSION = ".dat";

std::string LocalFolder() {
    return DataFolder::Path() + "/SaveFiles/Progress";
}

std::string RemoteFolder() {
    return DataFolder::Path() + "/SaveFiles/RemoteProgress";
}

// Spaces, slashes and null characters become underscores, so "Old Town" is stored as
// "Old_Town.dat". Names that differ only in these characters share a file.
std::string FileIn(const std::string& folder, std::string name) {
    std::ranges::replace_if(
        name, [](char c) { return c == ' ' || c == '/' || c == '\0'; }, '_');
    return fmt::format("{}/{}{}", folder, name, EXTENSION);
}

/// The name comes from the service, so nothing but its letters and digits gets into a path.
std::string RemoteName(const std::string& levelName, int mapId) {
    const auto isSafe = [](char32_t c) { return Unicode::IsLetter(c) || Unicode::IsDigit(c); };
    // The id keeps online maps of the same name apart: "Old Town" with id 42 becomes
    // "Old_Town_42". `FileIn` finds nothing left to replace in the result.
    return fmt::format("{}_{}", Unicode::ReplaceUnless(levelName, isSafe, U'_'), mapId);
}

std::string FileOfCurrentMap(const std::string& fileName) {
    const auto& online = DBManager::CurrentMapInfo;
    if (online) return FileIn(RemoteFolder(), RemoteName(online->LevelName, online->MapId));
    return FileIn(LocalFolder(), fileName);
}

/// An empty list when the file is missing, and a failure, which is logged, when it cannot be read.
Result<ProgressList> ReadProgress(const std::string& fileName) {
    const std::string path = FileOfCurrentMap(fileName);
    if (!Files::Exists(path)) return ProgressList();
    auto list = Files::Read(path).and_then(ProgressList::Decode);
    if (!list) {
        Log::Error("Failed to deserialize the progress of {}: {}", fileName, list.error());
        return list;
    }
    Log::Info("Found {} completed objectives for {}", list->Names().size(), fileName);
    return list;
}

}  // namespace

std::vector<std::string> ObjectivesSaveLoad::CollectCompletedObjectives(const std::string& fileName) {
    return ReadProgress(fileName).value_or(ProgressList()).Names();
}

void ObjectivesSaveLoad::SaveCompletedObjective(const std::string& objectiveName, const std::string& fileName) {
    // The result is kept beside the list, because an unreadable file and a missing one both give
    // an empty list here, and the write below must tell them apart.
    const auto read = ReadProgress(fileName);
    ProgressList list = read.value_or(ProgressList());
    // When `Add` returns false, the file is not touched.
    if (!list.Add(objectiveName)) return;
    const std::string path = FileOfCurrentMap(fileName);
    // A file that cannot be read may still hold earlier finds.
    if (const auto written = Files::Replace(path, list.Encode(), [&] { return read.has_value(); }); !written) {
        Log::Error("Failed to store a find: {}", written.error());
        GameManager::CreateErrorWindow({}, "UNABLE_TO_SAVE_MAP_WRITE_FAIL_TEXT", "ERROR_TITLE_TEXT");
    }
}

void ObjectivesSaveLoad::ClearCurrentLevelProgress(const std::string& fileName, const Action& afterClearing) {
    Log::Info("Attempting to clear progress for {}", fileName);
    // A failed deletion is logged and doesn't stop the other folder from being tried, nor
    // `afterClearing` from running.
    for (const std::string& folder : {RemoteFolder(), LocalFolder()}) {
        if (const auto deleted = Files::Delete(FileIn(folder, fileName)); !deleted) Log::Error("{}", deleted.error());
    }
    if (afterClearing) afterClearing();
}

void ObjectivesSaveLoad::ClearSpecificRemoteProgress(const std::string& name, int id) {
    // Builds the name just as `FileOfCurrentMap` does, so it reaches that map's file even when the
    // map isn't the current one.
    ClearCurrentLevelProgress(RemoteName(name, id));
}

void ObjectivesSaveLoad::ClearLocalProgress(const std::shared_ptr<const LevelData>& levelData,
                                            const Action& afterClearing) {
    if (levelData) {
        // `afterClearing` isn't passed on, so it runs once at the end and not once per map.
        for (const auto& map : levelData->LevelCollection) ClearCurrentLevelProgress(map.DisplayName);
    } else {
        for (const std::string& file : Files::List(LocalFolder())) {
            // The extension is cut off because `FileIn` appends it again: "Old_Town.dat" is passed
            // as "Old_Town". Files with another ending are left alone.
            if (file.ends_with(EXTENSION)) ClearCurrentLevelProgress(file.substr(0, file.size() - EXTENSION.size()));
        }
    }
    if (afterClearing) afterClearing();
}

bool ObjectivesSaveLoad::RemoteSaveFileExists() {
    // `FileOfCurrentMap` ignores its argument while an online map is set, so an empty name will
    // do. The first test keeps it from falling back to the local folder with that empty name.
    return DBManager::CurrentMapInfo && Files::Exists(FileOfCurrentMap({}));
}

bool ObjectivesSaveLoad::HasStartedMap(const std::string& fileName) {
    return Files::Exists(fmt::format("{}/{}{}", LocalFolder(), fileName, EXTENSION));
}

}  // namespace quelora
