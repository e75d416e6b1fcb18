#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "maps/records/SaveInfo.h"
#include "platform/base/Result.h"
#include "platform/base/RunState.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

namespace quelora {

struct LevelData;
struct MapInfo;
struct Translation;

/// Carries maps between their records and the scene, which is the working copy. Every loader decodes first, so that a
/// damaged map costs nothing, and then clears and respawns over several frames. Loaders are started on the
/// `GameManager`.
class LevelEditorSaveLoad {
public:
    using SaveInfo = quelora::SaveInfo;
    using ObjectSavingInfo = quelora::ObjectSavingInfo;
    using SaveObjectSpecificData = quelora::SaveObjectSpecificData;
    using PositionSave = quelora::PositionSave;

    static constexpr const char* NEW_FILE_EXTENSION = ".quelora";
    /// Still read and deleted, never written.
    static constexpr const char* OLD_FILE_EXTENSION = ".txt";
    /// Saving under this name leaves the current name and folder as they are.
    static constexpr const char* AUTO_SAVE_NAME = "AutoSave";

    static inline bool& LoadingMainMenuScene = RunState(false);
    /// False while a respawn is placing objects.
    static inline bool& CanLinkToParent = RunState(false);

    // Local files.

    /// Where the save and load windows keep the player's maps.
    static std::string MapsFolder();
    /// A failure has been shown to the player, and has left the old file and the current name and folder as they were.
    static Result<> SaveLevel(const std::string& folderLocation, const std::string& levelName);
    static Result<> DeleteSaveFile(const std::string& folderLocation, const std::string& levelName);
    /// Opens a local map in the editor.
    static Routine LoadLevel(std::string folderLocation, std::string levelName);
    /// Test-plays a local map.
    static Routine LoadLevelPlayMode(std::shared_ptr<const LevelData> levelData, std::string folderLocation,
                                     std::string levelName);

    // Built-in maps.

    static std::string BuiltInMapPath(const std::string& folder, const std::string& fileName);
    static Result<SaveInfo> ReadBuiltInMap(const std::string& resourcePath);
    /// The caller has opened the loading screen.
    static Routine LoadPremadeGame(std::string folderLocation, std::shared_ptr<const LevelData> levelData,
                                   std::string levelName, bool openPlaymode);
    /// Puts a random one of the main-menu maps that can be read into the scene, or else an empty plane.
    static Routine LoadMainMenuScene(bool closeLoadingScreenMidProcess, bool closeLoadingScreenAfter);

    // Online maps (online/maps/).

    /// Uploads the map in the scene under that name.
    static Routine RemoteSaveLevel(std::string levelName);
    /// Replaces the file of the map that was published, wherever the editor has gone since, with the text that was.
    static Result<> StorePublishedMap(const std::string& folderLocation, const std::string& levelName,
                                      const std::string& text);
    /// Plays a map from the service or from a download. `bytes` is its envelope without the Base64.
    static Routine RemoteLoadLevel(std::string bytes, std::shared_ptr<MapInfo> info);
    /// Plays the map, unless the player has begun it before: then another one is asked for. `leveldata` is JSON.
    static Routine LoadRandomRemoteLevel(std::string leveldata, std::shared_ptr<MapInfo> info);

    /// What `TranslateMap` has found, in the order of its texts.
    static inline auto& TranslatedStrings = RunState<std::optional<std::vector<std::string>>>();
    /// Asks the service's cache, and else the translation client, whose answer it leaves in the cache for the next
    /// player.
    static Routine TranslateMap(int mapID, std::vector<std::string> sourceText, std::string languageCode);

    // The scene.

    /// The record of the map in the scene. Like `CollectObjectsToSave`, it renames the objects.
    static SaveInfo CollectMap(const std::string& levelName, bool hasBeenUploadedToServer);
    /// Renames every placed object to its index in the registry.
    static std::vector<ObjectSavingInfo> CollectObjectsToSave();
    /// Takes the loading bar from empty to half full.
    static Routine ClearPlayAreaOverTime();
    /// Takes the loading bar on from there. `info` has passed `SaveInfo::Validate`.
    static Routine SpawnItemsFromSaveOverTime(SaveInfo info, bool closeLoadingScreen);
    /// Clears, then respawns.
    static Routine ReplaceMap(SaveInfo info, bool closeLoadingScreen);
    /// Every placeable template, sorted by path.
    static const std::vector<Template>& CollectListOfSpawnables();
    /// The template with that catalogue id, or an empty one. No other template is read for this.
    static Template FindSpawnable(int objectId);

    /// Loads the options and shows the privacy notice if it is due.
    static Routine FirstTimeOpen();

private:
    static void ReportLoadFailure(const std::string& reason);
    /// `isPlayed` for a test play.
    static Routine LoadLocalMap(std::string loadingTerm, std::string folderLocation, std::string levelName,
                                bool isPlayed, bool& loaded);
    /// Of an online map, for a player who is signed in.
    static Routine TranslateHints();
    static void OnTranslateSuccess(const std::vector<Translation>& translations);
    static void OnTranslateFailed();

    static inline bool& _waitingForTranslation = RunState(false);
};

}  // namespace quelora
