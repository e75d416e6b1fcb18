#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "maps/records/MapInfo.h"
#include "online/records/ServiceReply.h"
#include "online/records/ServiceRequest.h"
#include "platform/base/RunState.h"
#include "platform/net/Http.h"
#include "platform/scene/Routine.h"

namespace quelora {

/// The client of the map service: who the player is there, which of its maps is being played, and one routine for each
/// thing that can be asked of it. A routine shows its own failure to the player. Start it on the `GameManager`, unless
/// it is meant to end with a window.
class DBManager {
public:
    using Items = ServiceRequest::Items;
    /// Given whether the request succeeded, and the reply or else what went wrong on the way.
    using ReplyCallback = std::function<void(bool, const std::string&)>;

    static constexpr const char* CURRENT_DATABASE_VERSION = ServiceRequest::CURRENT_DATABASE_VERSION;

    /// The online map that is being played, or null. Shared with the list that shows it.
    static inline auto& CurrentMapInfo = RunState<std::shared_ptr<MapInfo>>();
    static inline auto& UserName = RunState<std::optional<std::string>>();
    /// Whoever knows this can act as the player, so it is never logged.
    static inline auto& UniqueID = RunState<std::optional<std::string>>();
    static inline int& RemoteId = RunState(0);
    /// A `ConsoleType`.
    static inline int& Console = RunState(0);
    /// How many random maps were asked for since one was last played.
    static inline int& MapsChecked = RunState(0);

    static bool LoggedIn() { return UserName.has_value(); }
    /// Whether a map by that author is the player's own: the service gives every name to one player only.
    static bool IsLocalAuthor(std::string_view author) { return UserName && *UserName == author; }
    static void LogOut() { UserName.reset(); }

    /// The address of a script; empty when the settings name no service.
    static std::string Address(const char* script);
    /// Encrypts and posts the items, and shows the transfer's progress on an open loading screen. Hands over the reply
    /// as it came, or why none came.
    static Routine SendWebRequest(std::string url, Items additionalData, FormFields additionalFields,
                                  Http::Completion completeCLBK);

    // Signing in and leaving a map (connection/).

    /// Registers the player when the service does not know them.
    static Routine SigninPlayer(bool closeLoadingScreen, int registrationsSoFar = 0);
    /// `isUnknown`: the sign-in before was refused by the service itself. Only then is a refused name taken for
    /// another player's, and forgotten.
    static Routine RegisterRemotePlayer(bool closeLoadingScreen, int registrationsSoFar = 0, bool isUnknown = false);
    static Routine GoBackToOnlineMaps();
    static Routine GoBackToMyMaps();
    static Routine LikeGameAndReturnToMenu();
    static Routine DislikeGameAndReturnToMenu();
    /// The way out of a failed load or request: back to the main menu, and then the error dialog. Both are terms.
    static void ReturnToMainMenu(const std::string& title, const std::string& errorMessage);
    /// Shows the error once the loading screen has closed.
    static Routine ShowLoadingError(std::string title, std::string errorMessage);

    // Publishing (service/).

    /// When the name is free, goes on with the open publish window's upload.
    static Routine LevelExists(std::string levelName);
    static Routine SaveLevelRemote(std::string levelName, std::string binaryData);
    static Routine RemovemapFromDatabase(int mapId, bool returnTowindow);

    // Lists. A page goes to the open map browser; `ServiceReply` reads the elements.

    static Routine GetAllRemoteLevels(int mapType, std::string searchPlayer, std::string searchMap,
                                      int collectionAmount, int page, int sorting);
    /// Without a probe, too. A failure is handed on as no elements at all.
    static Routine GetAllRemoteMapsNoLoadingWindow(int mapType, std::string searchPlayer, std::string searchMap,
                                                   int collectionAmount, int page, int sorting);
    /// Leaves the loading screen open.
    static Routine DownloadCurrentUserMapsFromDB(
        std::function<void(bool, const ServiceReply::Elements&)> onCompleteClbk);

    // Fetching a map.

    static Routine LoadRemoteLevel(std::shared_ptr<MapInfo> info);
    static Routine DownloadRemoteLevel(std::shared_ptr<MapInfo> info);
    static Routine LoadDownloadedLevel(std::shared_ptr<MapInfo> info);
    static Routine LoadRandomRemoteLevel();

    // Reports and counts. Each is about the map that is current when it is called, even if the player then leaves it.

    static Routine ReportMapForViolation();
    static Routine UnableToLoadMap();
    static Routine AbleToLoad();
    /// These four do nothing on the player's own map.
    static Routine AddLikesToMap();
    static Routine AddDislikesToMap();
    static Routine AddClearsToMap();
    static Routine AddPlaysToMap();
    /// Counts the clear and opens the voting window.
    static Routine HasCompletedMap();

    // The cache of translated hints.

    static Routine FetchCachedTranslation(int mapID, std::string languageCode, ReplyCallback responseAction);
    static Routine UploadTranslationToCache(int mapID, std::string languageCode, std::string serializedTranslation,
                                            ReplyCallback responseAction);
};

}  // namespace quelora
