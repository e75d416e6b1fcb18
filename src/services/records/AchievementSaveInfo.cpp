/*
 * Keeps the player's progress as lists of names in which nothing is entered twice. The adding
 * methods end in AddOnce, or start a new entry for an era, and return true just when something was
 * added, so a caller can tell a first time from a repeat. Story maps are grouped by era; online
 * maps have a list of their own and do not enter the counts.
 */
#include "services/records/AchievementSaveInfo.h"

#include <algorithm>

#include "maps/records/RecordFields.h"

namespace quelora {
namespace {

bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

// Looks through the whole list first, and new names go to the end, so the order is that in which
// things were done.
bool AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (Holds(names, name)) return false;
    names.push_back(name);
    return true;
}

}  // namespace

bool CompletedMaps::CompleteMap(const std::string& displayName) {
    return AddOnce(MapNames, displayName);
}

void CompletedMaps::ListFields(RecordFields& field) {
    field("AgeName", AgeName);
    field("MapNames", MapNames);
}

bool AchievementSaveInfo::FindObjective(const std::string& mapName, const std::string& objectiveName) {
    // "Town" and "7001" become "Town_7001", so objectives with the same name in two maps count
    // separately.
    return AddOnce(ObjectivesFound, mapName + "_" + objectiveName);
}

bool AchievementSaveInfo::CompleteMap(const std::string& ageName, const std::string& displayName) {
    const auto age = std::ranges::find(CompletedMapNames, ageName, &CompletedMaps::AgeName);
    if (age != CompletedMapNames.end()) return age->CompleteMap(displayName);
    // The first completed map of an era brings its entry into being. As the search comes first, an
    // era gets no second entry here.
    CompletedMapNames.push_back({ageName, {displayName}});
    return true;
}

bool AchievementSaveInfo::CompleteAge(const std::string& ageName) {
    return AddOnce(CompletedAges, ageName);
}

bool AchievementSaveInfo::CompleteOnlineMap(const std::string& mapName) {
    return AddOnce(CompletedOnlineMaps, mapName);
}

bool AchievementSaveInfo::HasCompleted(const std::string& ageName, const std::string& displayName) const {
    return std::ranges::any_of(CompletedMapNames, [&](const CompletedMaps& age) {
        return age.AgeName == ageName && Holds(age.MapNames, displayName);
    });
}

int AchievementSaveInfo::CountCompletedMaps() const {
    int count = 0;
    for (const CompletedMaps& age : CompletedMapNames) count += std::ssize(age.MapNames);
    return count;
}

int AchievementSaveInfo::CountCompletedMaps(const std::string& ageName) const {
    const auto age = std::ranges::find(CompletedMapNames, ageName, &CompletedMaps::AgeName);
    // An era without a completed map has no entry, which counts as 0.
    return age == CompletedMapNames.end() ? 0 : static_cast<int>(age->MapNames.size());
}

void AchievementSaveInfo::ListFields(RecordFields& field) {
    field("ObjectivesFound", ObjectivesFound);
    field("CompletedMapNames", CompletedMapNames);
    field("CompletedAges", CompletedAges);
    field("CompletedOnlineMaps", CompletedOnlineMaps);
}

}  // namespace quelora
