#pragma once

#include <string>
#include <vector>

namespace quelora {

class RecordFields;

/// The completed story maps of one era.
struct CompletedMaps {
    std::string AgeName;
    std::vector<std::string> MapNames;

    /// False when the map was there already.
    bool CompleteMap(const std::string& displayName);
    void ListFields(RecordFields& field);
};

/// Everything that the player has done towards the achievements. The adding operations say whether anything was new.
struct AchievementSaveInfo {
    /// A map's name, "_" and an objective's name.
    std::vector<std::string> ObjectivesFound;
    std::vector<CompletedMaps> CompletedMapNames;
    std::vector<std::string> CompletedAges;
    std::vector<std::string> CompletedOnlineMaps;

    bool FindObjective(const std::string& mapName, const std::string& objectiveName);
    bool CompleteMap(const std::string& ageName, const std::string& displayName);
    bool CompleteAge(const std::string& ageName);
    bool CompleteOnlineMap(const std::string& mapName);

    bool HasCompleted(const std::string& ageName, const std::string& displayName) const;
    int CountCompletedMaps() const;
    int CountCompletedMaps(const std::string& ageName) const;

    void ListFields(RecordFields& field);
};

}  // namespace quelora
