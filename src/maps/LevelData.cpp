/*
 * Reads story assets into shared, immutable records, finds a map's place in a story by name, and
 * recomputes the objective counts that unlock each map. `Load` keeps what it has read for the run,
 * so callers asking for one name share one record. `Validate` works on a single map and relies on
 * its caller to carry two counters from map to map in playing order.
 */
#include "maps/LevelData.h"

#include <algorithm>

#include "frame/GameManager.h"
#include "maps/LevelEditorSaveLoad.h"
#include "platform/base/Log.h"
#include "platform/scene/Fields.h"
#include "platform/storage/Resources.h"

namespace quelora {
namespace {

// `field` picks the member to compare, so both public lookups share this search. With duplicate
// names the first map wins.
std::optional<std::size_t> IndexBy(const LevelData& story, std::string LevelData::LevelTypeData::*field,
                                   const std::string& name) {
    const auto map = std::ranges::find(story.LevelCollection, name, field);
    if (map == story.LevelCollection.end()) return std::nullopt;
    return map - story.LevelCollection.begin();
}

}  // namespace

std::shared_ptr<const LevelData> LevelData::Load(const std::string& name) {
    static auto& stories = RunState<std::map<std::string, std::shared_ptr<const LevelData>>>();
    auto& story = stories[name];
    // Only a successful read is remembered. A name without data leaves a null entry, so the next
    // call tries the resource again.
    if (story) return story;
    if (const DataNode data = Resources::LoadData("Data/" + name)) {
        auto read = ReadAs<LevelData>(data);
        // `Describe` doesn't cover `Name`, so it is set here, before the record becomes const.
        read.Name = name;
        story = std::make_shared<const LevelData>(std::move(read));
    }
    return story;
}

void LevelData::Describe(Fields& fields) {
    fields("MapSelectionUI", MapSelectionUI);
    fields("MapSelectionUIMobile", MapSelectionUIMobile);
    fields("CompletedLevelDataAchievement", CompletedLevelDataAchievement);
    fields("StoryBackgroundAudioClips", StoryBackgroundAudioClips);
    fields("LevelCollection", LevelCollection);
}

void LevelData::LevelTypeData::Describe(Fields& fields) {
    fields("DisplayName", DisplayName)("FileName", FileName)("AgeName", AgeName);
    fields("RequiredFinds", RequiredFinds)("ObjectivesInMap", ObjectivesInMap);
    fields("CameraStartLocation", CameraStartLocation)("IsToggled", IsToggled)("TranslationKey", TranslationKey);
}

bool LevelData::LevelTypeData::Validate(int& totalRequiredObjectives, int& lastMapObjectiveCount) {
    const std::string folder = GameManager::GetFileInfo(FileName);
    if (folder.empty()) {
        Log::Warning("Failed to find a folder for {}, the file {} was not added to the mission game settings",
                     DisplayName, FileName);
        // Both failure exits come before the counters change, so the next map is counted as if
        // this one were not in the story.
        return false;
    }
    const std::string path = LevelEditorSaveLoad::BuiltInMapPath(folder, FileName);
    const auto map = LevelEditorSaveLoad::ReadBuiltInMap(path);
    if (!map) {
        Log::Warning("Failed to parse {} the file was there but the contents did not read correctly :: {}", path,
                     map.error());
        return false;
    }

    // Half of the previous map's objectives, rounded down, are added to the threshold. Maps with
    // 7, 6 and 8 objectives thus require 0, 3 and 6 finds: 0/2, then 7/2 = 3, then 3 + 6/2.
    totalRequiredObjectives += lastMapObjectiveCount / 2;
    lastMapObjectiveCount = map->CountObjectives();
    // Compared before the two assignments below, which would otherwise make the result true every
    // time.
    const bool wasRight = RequiredFinds == totalRequiredObjectives && ObjectivesInMap == lastMapObjectiveCount;
    RequiredFinds = totalRequiredObjectives;
    ObjectivesInMap = lastMapObjectiveCount;
    return wasRight;
}

std::optional<std::size_t> LevelData::IndexOf(const std::string& displayName) const {
    return IndexBy(*this, &LevelTypeData::DisplayName, displayName);
}

std::optional<std::size_t> LevelData::IndexOfFile(const std::string& fileName) const {
    return IndexBy(*this, &LevelTypeData::FileName, fileName);
}

}  // namespace quelora
