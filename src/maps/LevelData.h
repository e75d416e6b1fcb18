#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/base/Math.h"
#include "platform/scene/Template.h"
#include "services/records/AchievementNames.h"

namespace quelora {

class Fields;

/// A story: its maps in playing order, with what unlocks them.
struct LevelData {
    /// One map of a story.
    struct LevelTypeData {
        /// Names the map's progress file and its achievement entries.
        std::string DisplayName;
        std::string FileName;
        std::string AgeName;
        /// How many objectives of the whole story unlock this map.
        int RequiredFinds = 0;
        int ObjectivesInMap = 0;
        Vec2 CameraStartLocation{0};
        bool IsToggled = false;
        /// The term of the map's name, below "InGame/".
        std::string TranslationKey;

        void Describe(Fields& fields);

        /// Checks the two counts against the map's file and corrects them; true when they were right. It is called for
        /// a story's maps in order, with both counters starting at 0.
        bool Validate(int& totalRequiredObjectives, int& lastMapObjectiveCount);
    };

    /// The story "Data/<name>", read once a run; null when there is none.
    static std::shared_ptr<const LevelData> Load(const std::string& name);

    /// The asset's name, under which the options remember the map last played.
    std::string Name;
    Template MapSelectionUI;
    Template MapSelectionUIMobile;
    AchievementNames CompletedLevelDataAchievement = AchievementNames::FindAllObjectivesOfAllMaps;
    /// The story's own music, of which play picks one at random.
    std::vector<AudioClip> StoryBackgroundAudioClips;
    std::vector<LevelTypeData> LevelCollection;

    /// The place of the first map of that name in `LevelCollection`.
    std::optional<std::size_t> IndexOf(const std::string& displayName) const;
    std::optional<std::size_t> IndexOfFile(const std::string& fileName) const;

    void Describe(Fields& fields);
};

}  // namespace quelora
