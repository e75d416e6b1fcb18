#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Event.h"

namespace quelora {

struct LevelData;

/// Remembers, in one file for each map, the names of the objectives that were found. While an online map is played,
/// reading and appending use that map's file, whatever name they are given.
class ObjectivesSaveLoad {
public:
    /// None when the file is missing or unreadable.
    static std::vector<std::string> CollectCompletedObjectives(const std::string& fileName);

    /// A file that cannot be read is kept as a ".damaged" copy before a fresh one is written. When the file cannot be
    /// written, the player is told.
    static void SaveCompletedObjective(const std::string& objectiveName, const std::string& fileName);

    static void ClearCurrentLevelProgress(const std::string& fileName, const Action& afterClearing = {});
    static void ClearSpecificRemoteProgress(const std::string& name, int id);
    /// Clears a story, or without one everything that is not online.
    static void ClearLocalProgress(const std::shared_ptr<const LevelData>& levelData, const Action& afterClearing = {});

    static bool RemoteSaveFileExists();
    static bool HasStartedMap(const std::string& fileName);
};

}  // namespace quelora
