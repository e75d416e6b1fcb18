/*
 * Turns reports of finds and finished maps into entries in AchievementsInfo, then compares the
 * resulting counts with the milestone tables and submits what they have reached. OnFirstFrame must
 * run before any report, because it empties and reloads that shared record. Finds and online maps
 * are saved after a delay, while a newly completed story map or era is written at once. A routine
 * started after a good load compares the record with the main story.
 */
#include "services/achievements/AchievementManager.h"

#include <algorithm>
#include <span>

#include "frame/GameManager.h"
#include "maps/ObjectivesSaveLoad.h"
#include "maps/records/RecordEnvelope.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/device/store/GameServices.h"
#include "platform/scene/Fields.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace quelora {

REGISTER_COMPONENT(AchievementManager);

namespace {

using enum AchievementNames;

// Earned at Count or more. CompleteMilestones tests every entry, so a table does not depend on its
// order.
struct Milestone {
    int Count;
    AchievementNames Achievement;
};

constexpr Milestone OBJECTIVE_MILESTONES[] = {{1, FindAnObjective},
                                              {10, FindTenObjectives},
                                              {25, FindTwentyFiveObjectives},
                                              {50, FindFiftyObjectives},
                                              {100, FindOneHundredObjectives}};
constexpr Milestone MAP_MILESTONES[] = {{1, FindAllObjectivesOfAMap},
                                        {5, FindAllObjectivesOfFiveMaps},
                                        {10, FindAllObjectivesOfTenMaps},
                                        {15, FindAllObjectivesOfFifteenMaps}};
constexpr Milestone ONLINE_MILESTONES[] = {{1, CompleteAnOnlineMap},
                                           {5, CompleteFiveOnlineMaps},
                                           {10, CompleteTenOnlineMaps},
                                           {25, CompleteTwentyFiveOnlineMaps},
                                           {50, CompleteFiftyOnlineMaps}};
// The key must equal a map's AgeName exactly. An era that is not listed can still be recorded as
// complete, but submits nothing.
constexpr std::pair<std::string_view, AchievementNames> AGE_ACHIEVEMENTS[] = {{"Cavemen", FindAllCavemenObjectives},
                                                                              {"Medieval", FindAllMedievalObjectives},
                                                                              {"Egypt", FindAllEgyptianObjectives},
                                                                              {"Western", FindAllWesternObjectives}};

// The story against which the size of an era is measured and the record is validated.
constexpr auto MAIN_STORY = "LevelData";
/// Gives the store's sign-in time to finish.
constexpr double PAUSE_BEFORE_RESUBMITTING = 1;

std::string FilePath() {
    return DataFolder::Path() + "/SaveFiles/Settings/AchievementData.quelora";
}

// A failed read skips the decoding, and the error of whichever step failed reaches the caller.
Result<AchievementSaveInfo> ReadFile() {
    return Files::Read(FilePath()).and_then(RecordEnvelope::Decode<AchievementSaveInfo>);
}

// Elsewhere the counts are still kept and saved, but nothing is submitted. GameManager::Instance
// must already be set.
bool StoreHasAchievements() {
    return GameManager::Instance->CurrentAndroidPlatform == AndroidPlatform::Google;
}

// A submission that fails is made again by the next report.
void CompleteAchievement(AchievementNames name) {
    if (!StoreHasAchievements()) return;
    // The enumerator's own name is what the store receives, so renaming one changes the
    // submission. Its value serves as the index into the names, so the values have to run from 0
    // without gaps.
    GameServices::Current().SubmitAchievement(EnumNames(name).at(static_cast<size_t>(name)), [](bool, auto) {});
}

void CompleteMilestones(std::span<const Milestone> milestones, std::ptrdiff_t count) {
    for (const Milestone& milestone : milestones) {
        // At least, not exactly: 12 finds submit the achievements for 1 and for 10, so a count
        // that jumps past a milestone still earns it.
        if (count >= milestone.Count) CompleteAchievement(milestone.Achievement);
    }
}

// Maps are known by era and display name together, so changing either in the story makes a
// finished map look unfinished.
bool IsRecorded(const LevelData::LevelTypeData& map) {
    return AchievementManager::AchievementsInfo.HasCompleted(map.AgeName, map.DisplayName);
}

/// How many maps of the main story are set in that era.
std::ptrdiff_t SizeOfAge(const std::string& ageName) {
    const auto story = LevelData::Load(MAIN_STORY);
    return story ? std::ranges::count(story->LevelCollection, ageName, &LevelData::LevelTypeData::AgeName) : 0;
}

}  // namespace

void AchievementManager::OnFirstFrame() {
    Instance = this;
    // LoadAchievements fills the record only after a good read. Otherwise it is this empty one
    // that gets saved.
    AchievementsInfo = {};
    LoadAchievements();
    if (StoreHasAchievements()) GameServices::Current().SignIn([](bool) {});
}

void AchievementManager::OnFrame() {
    // The stamp moves with each delayed save: finds at 10.0 and 10.6 seconds are written together
    // on the first frame from 11.6. With nothing pending the stamp is 0 and FlushIfPending does
    // nothing.
    if (Time::Now() >= _dirtyAchievementInfoTimestamp + ACHIEVEMENT_FLUSH_INTERVAL) FlushIfPending();
}

void AchievementManager::OnFocusChanged(bool hasFocus) {
    // A mobile system may end a game in the background without a further frame, so a pending write
    // does not wait out its interval here.
    if (!hasFocus) FlushIfPending();
}

void AchievementManager::OnQuit() {
    FlushIfPending();
}

void AchievementManager::LoadAchievements() {
    if (!Files::Exists(FilePath())) return SaveAchievements(true);
    auto read = ReadFile();
    if (!read) {
        Log::Warning("The achievement file cannot be read: {}", read.error());
        return SaveAchievements(true);
    }
    AchievementsInfo = std::move(*read);
    // The routine spreads over many frames, so new reports can change the record between its
    // steps.
    GameManager::Instance->StartRoutine(ValidateAchievementInfo());
}

void AchievementManager::SaveAchievements(bool force) {
    // The whole record is written, so finds that were waiting go with it.
    if (force) return FlushAchievementsInfo();
    _dirtyAchievementInfoTimestamp = Time::Now();
}

void AchievementManager::FlushIfPending() {
    if (_dirtyAchievementInfoTimestamp > 0) FlushAchievementsInfo();
}

void AchievementManager::FlushAchievementsInfo() {
    // Cleared before the write, so a failure is logged once and not repeated on every frame. The
    // next save writes the full record again.
    _dirtyAchievementInfoTimestamp = 0;
    // Passes only if the file at the final path can be both read and decoded.
    const auto readsBack = [] { return ReadFile().has_value(); };
    if (const auto written = Files::Replace(FilePath(), RecordEnvelope::Encode(AchievementsInfo), readsBack);
        !written) {
        Log::Error("Failed to achievement info data msg: {}", written.error());
    }
}

void AchievementManager::ObjectiveFound(const std::string& mapName, const std::string& objectiveName) {
    // A find that adds nothing needs no write, but the milestones are submitted either way.
    if (AchievementsInfo.FindObjective(mapName, objectiveName)) SaveAchievements(false);
    UnlockAchievementForObjectivesFound(std::ssize(AchievementsInfo.ObjectivesFound));
}

void AchievementManager::MapCompleted(const std::shared_ptr<const LevelData>& levelData, const std::string& mapName) {
    const auto index = levelData ? levelData->IndexOf(mapName) : std::nullopt;
    if (!index) return;
    const std::string& ageName = levelData->LevelCollection[*index].AgeName;
    // The map has to be recorded before its era is counted, or the last map of an era would be
    // missing from the count. Both results are kept in variables because calling AgeCompleted
    // inside the || below would skip it whenever the map is new.
    const bool isNewMap = AchievementsInfo.CompleteMap(ageName, mapName);
    const bool isNewAge = AgeCompleted(ageName);
    UnlockAchievementForMapsCompleted(AchievementsInfo.CountCompletedMaps(), *levelData);
    if (isNewMap || isNewAge) SaveAchievements(true);
}

void AchievementManager::OnlineMapCompleted(const std::string& mapName) {
    if (AchievementsInfo.CompleteOnlineMap(mapName)) SaveAchievements(false);
    CompleteMilestones(ONLINE_MILESTONES, std::ssize(AchievementsInfo.CompletedOnlineMaps));
}

void AchievementManager::UnlockAchievementForObjectivesFound(int objectivesFound) {
    CompleteMilestones(OBJECTIVE_MILESTONES, objectivesFound);
}

// The count decides only the milestones. The story's own achievement depends on each of its maps
// being in the record.
void AchievementManager::UnlockAchievementForMapsCompleted(int mapsCompleted, const LevelData& levelData) {
    CompleteMilestones(MAP_MILESTONES, mapsCompleted);
    if (std::ranges::all_of(levelData.LevelCollection, IsRecorded)) {
        CompleteAchievement(levelData.CompletedLevelDataAchievement);
    }
}

void AchievementManager::UnlockAchievementForAge(const std::string& ageName) {
    for (const auto& [age, achievement] : AGE_ACHIEVEMENTS) {
        if (age == ageName) CompleteAchievement(achievement);
    }
}

bool AchievementManager::AgeCompleted(const std::string& ageName) {
    // With 7 of an era's 8 maps recorded it stops here. Once the era is full its achievement is
    // submitted on each call, and only the return value tells whether the era is new.
    if (AchievementsInfo.CountCompletedMaps(ageName) < SizeOfAge(ageName)) return false;
    UnlockAchievementForAge(ageName);
    return AchievementsInfo.CompleteAge(ageName);
}

Routine AchievementManager::ValidateAchievementInfo() {
    const auto story = LevelData::Load(MAIN_STORY);
    if (!story) co_return;
    int mapsCompleted = 0;
    for (const auto& map : story->LevelCollection) {
        const bool wasRecorded = IsRecorded(map);
        // Recount runs only for maps that are not yet recorded, because it has to collect their
        // finds from the saved progress.
        if (wasRecorded || Recount(map)) ++mapsCompleted;
        // Each map that needed a recount is followed by a frame's pause, so a long story does not
        // hold up the game in one go.
        if (!wasRecorded) co_await NextFrame();
    }
    co_await Seconds(PAUSE_BEFORE_RESUBMITTING);
    co_await NextFrame();
    UnlockAchievementForMapsCompleted(mapsCompleted, *story);

    co_await NextFrame();
    for (const CompletedMaps& age : AchievementsInfo.CompletedMapNames) {
        const auto size = SizeOfAge(age.AgeName);
        // An era that the main story lacks has size 0, which any number of maps would reach, so it
        // is ruled out first.
        const bool isComplete = size > 0 && std::ssize(age.MapNames) >= size;
        // The order matters: CompleteAge records the era, so it must not be called for one that is
        // still incomplete.
        if (isComplete && AchievementsInfo.CompleteAge(age.AgeName)) UnlockAchievementForAge(age.AgeName);
    }

    co_await NextFrame();
    UnlockAchievementForObjectivesFound(std::ssize(AchievementsInfo.ObjectivesFound));
}

bool AchievementManager::Recount(const LevelData::LevelTypeData& map) {
    const auto found = ObjectivesSaveLoad::CollectCompletedObjectives(map.DisplayName);
    // With 9 finds on a map of 10 objectives the record stays untouched, and those 9 are not added
    // either.
    if (std::ssize(found) < map.ObjectivesInMap) return false;
    AchievementsInfo.CompleteMap(map.AgeName, map.DisplayName);
    // Adds the single finds too, so the objective milestones at the end of ValidateAchievementInfo
    // count them.
    for (const std::string& name : found) AchievementsInfo.FindObjective(map.DisplayName, name);
    return true;
}

}  // namespace quelora
