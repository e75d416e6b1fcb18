#pragma once

#include <memory>
#include <string>

#include "maps/LevelData.h"
#include "platform/base/RunState.h"
#include "platform/scene/Component.h"
#include "services/records/AchievementSaveInfo.h"

namespace quelora {

/// Keeps count of finds and completed maps, and submits the achievements that they earn to the store. Nothing is read
/// back from there, so every report submits again all that its count has earned.
class AchievementManager : public Component {
public:
    using AchievementSaveInfo = quelora::AchievementSaveInfo;
    using CompletedMaps = quelora::CompletedMaps;

    /// Finds come in bursts, so the file is written this many seconds after the last.
    static constexpr double ACHIEVEMENT_FLUSH_INTERVAL = 1;

    static inline auto& Instance = RunState<Ref<AchievementManager>>();
    static inline auto& AchievementsInfo = RunState<AchievementSaveInfo>();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override;

    void ObjectiveFound(const std::string& mapName, const std::string& objectiveName);
    /// Does nothing unless `levelData` is a story that has this map.
    void MapCompleted(const std::shared_ptr<const LevelData>& levelData, const std::string& mapName);
    /// For a map by somebody else.
    void OnlineMapCompleted(const std::string& mapName);

private:
    static void LoadAchievements();
    static void SaveAchievements(bool force);
    static void FlushAchievementsInfo();
    static void FlushIfPending();

    static void UnlockAchievementForObjectivesFound(int objectivesFound);
    static void UnlockAchievementForMapsCompleted(int mapsCompleted, const LevelData& levelData);
    static void UnlockAchievementForAge(const std::string& ageName);
    /// True when the era has only now become complete.
    static bool AgeCompleted(const std::string& ageName);

    /// Catches the record up with the main story's progress files, and submits what the store may have missed.
    static Routine ValidateAchievementInfo();
    static bool Recount(const LevelData::LevelTypeData& map);

    /// 0 while no write is pending.
    static inline double& _dirtyAchievementInfoTimestamp = RunState(0.0);
};

}  // namespace quelora
