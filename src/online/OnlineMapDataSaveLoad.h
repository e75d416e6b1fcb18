#pragma once

#include <string>
#include <vector>

#include "maps/records/MapInfo.h"
#include "platform/base/Result.h"
#include "platform/base/RunState.h"

namespace quelora {

/// What this device knows about online maps: the favourites and the downloads, which are stored, and for this run the
/// maps that the player has played, completed and reported. A records file that cannot be read is an empty list, and
/// is kept as a ".damaged" copy before it is next written.
class OnlineMapDataSaveLoad {
public:
    using DownloadedMapInfo = quelora::DownloadedMapInfo;
    using DownloadedMapInfoList = quelora::DownloadedMapInfoList;
    using FavoriteMapsList = quelora::DownloadedMapInfoList;

    static inline auto& DownloadedMaps = RunState<std::vector<DownloadedMapInfo>>();
    static inline auto& FavoriteMaps = RunState<std::vector<DownloadedMapInfo>>();
    /// Map ids, as of the last sign-in.
    static inline auto& CompletedMaps = RunState<std::vector<int>>();
    static inline auto& PlayedMaps = RunState<std::vector<int>>();
    static inline auto& MapsReported = RunState<std::vector<int>>();

    /// The first record of that map, or null.
    static DownloadedMapInfo* FindFavorite(int mapId);
    static DownloadedMapInfo* FindDownloaded(int mapId);

    static void CollectFavoriteMaps();
    static void SaveFavoriteMapIds();
    /// These two read the file afresh, change the list and store it.
    static void AddFavoriteMap(const MapInfo& mapInfo);
    static void RemoveAsFavorite(int mapid);

    static void CollectDownloadedMaps();
    static void SaveDownloadedMap();
    /// Stores the map's file and its line in the list, both or, after a failure, neither.
    static Result<> SaveDownloadedLevel(const std::string& data, const MapInfo& info);
    /// Empty when there is none.
    static std::string GetDownloadedMapData(const MapInfo& info);
    static void RemoveDownloadedMap(const MapInfo& info);
    /// Starts the download; its record turns up in `DownloadedMaps`.
    static void DownloadRemoteLevel(const MapInfo& info);

    static void MarkMapIdAsPlayed(int mapID);
    static void MarkMapIdAsCompleted(int mapID);

    /// Consoles keep favourites in their own storage; there is none here.
    static void GetFavoritesPS4() {}
    static void GetFavoritesXBOX() {}
};

}  // namespace quelora
