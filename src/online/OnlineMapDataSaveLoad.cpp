/*
 * Keeps two lists of map records in memory, favourites and downloads, and mirrors each in a file
 * of its own, while the level data of a download goes into a separate file named after the map.
 * The Collect methods overwrite a list with what its file holds, so a change made in memory has to
 * be saved before the next collect or it is lost. Marking a map works on the lists as they stand
 * in memory, so they must have been collected by then. Failures are logged here, except that
 * SaveDownloadedLevel hands its own back to the caller.
 */
#include "online/OnlineMapDataSaveLoad.h"

#include <algorithm>

#include "frame/GameManager.h"
#include "maps/records/RecordEnvelope.h"
#include "online/DBManager.h"
#include "platform/base/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/text/Unicode.h"

namespace quelora {
namespace {

using Records = std::vector<DownloadedMapInfo>;

std::string FavoritesFile() {
    return DataFolder::Path() + "/SaveFiles/OnlineMapInfo/FavoriteMaps.quelora";
}

std::string DownloadsFile() {
    return DataFolder::Path() + "/LocalFiles/OnlineMapInfo/DownloadedMapInfo.quelora";
}

/// The name comes from the service, so nothing but its letters, digits and blanks gets into a path.
std::string MapFile(const DownloadedMapInfo& map) {
    const auto isSafe = [](char32_t c) { return Unicode::IsLetter(c) || Unicode::IsDigit(c) || c == U' '; };
    // The id keeps maps of the same name apart: "A/B" with id 7 becomes "A_B_7.quelora". The name
    // is part of the path, so a map must be read or deleted under the name it was stored with.
    return fmt::format("{}/LocalFiles/DownloadedMaps/{}_{}.quelora", DataFolder::Path(),
                       Unicode::ReplaceUnless(map.LevelName, isSafe, U'_'), map.MapId);
}

Result<DownloadedMapInfoList> ReadFile(const std::string& path) {
    // A missing file is the normal state before the first save, so it counts as an empty list and
    // causes no warning.
    if (!Files::Exists(path)) return DownloadedMapInfoList();
    return Files::Read(path).and_then(RecordEnvelope::Decode<DownloadedMapInfoList>);
}

Records Read(const std::string& path) {
    auto list = ReadFile(path);
    if (list) return std::move(list->MapList);
    Log::Warning("{} cannot be read: {}", path, list.error());
    return {};
}

Result<> Write(const std::string& path, const Records& records) {
    // The callback tells whether the file at this path can be decoded; a missing one counts as
    // readable, as ReadFile answers it with an empty list.
    return Files::Replace(path, RecordEnvelope::Encode(DownloadedMapInfoList{records}),
                          [&] { return ReadFile(path).has_value(); });
}

void LogFailure(const Result<>& result) {
    if (!result) Log::Error("{}", result.error());
}

// The pointer leads into the vector, so it is good until that list is next collected, added to or
// erased from.
DownloadedMapInfo* Find(Records& records, int mapId) {
    const auto record = std::ranges::find(records, mapId, &DownloadedMapInfo::MapId);
    return record == records.end() ? nullptr : &*record;
}

void RemoveAll(Records& records, int mapId) {
    std::erase_if(records, [mapId](const DownloadedMapInfo& record) { return record.MapId == mapId; });
}

void Mark(int mapId, bool DownloadedMapInfo::*flag) {
    // The exchange returns the old flag, so a file is written just when the flag goes from false
    // to true; marking the same map again writes nothing.
    const auto changes = [flag](DownloadedMapInfo* record) { return record && !std::exchange(record->*flag, true); };
    if (changes(OnlineMapDataSaveLoad::FindFavorite(mapId))) OnlineMapDataSaveLoad::SaveFavoriteMapIds();
    if (changes(OnlineMapDataSaveLoad::FindDownloaded(mapId))) OnlineMapDataSaveLoad::SaveDownloadedMap();
}

}  // namespace

DownloadedMapInfo* OnlineMapDataSaveLoad::FindFavorite(int mapId) {
    return Find(FavoriteMaps, mapId);
}

DownloadedMapInfo* OnlineMapDataSaveLoad::FindDownloaded(int mapId) {
    return Find(DownloadedMaps, mapId);
}

void OnlineMapDataSaveLoad::CollectFavoriteMaps() {
    FavoriteMaps = Read(FavoritesFile());
    // NO_MAP is the id a record starts with, so an entry that never got one is dropped from the
    // list.
    RemoveAll(FavoriteMaps, DownloadedMapInfo::NO_MAP);
}

void OnlineMapDataSaveLoad::SaveFavoriteMapIds() {
    LogFailure(Write(FavoritesFile(), FavoriteMaps));
}

void OnlineMapDataSaveLoad::AddFavoriteMap(const MapInfo& mapInfo) {
    Log::Info("ADD: {}", mapInfo.MapId);
    CollectFavoriteMaps();
    FavoriteMaps.push_back(mapInfo.GetSerializableMapInfo());
    SaveFavoriteMapIds();
}

void OnlineMapDataSaveLoad::RemoveAsFavorite(int mapid) {
    Log::Info("REMOVE: {}", mapid);
    CollectFavoriteMaps();
    RemoveAll(FavoriteMaps, mapid);
    SaveFavoriteMapIds();
}

void OnlineMapDataSaveLoad::CollectDownloadedMaps() {
    DownloadedMaps = Read(DownloadsFile());
}

void OnlineMapDataSaveLoad::SaveDownloadedMap() {
    LogFailure(Write(DownloadsFile(), DownloadedMaps));
}

Result<> OnlineMapDataSaveLoad::SaveDownloadedLevel(const std::string& data, const MapInfo& info) {
    // The changes go into a copy, so that the list in memory still matches the old file if either
    // write fails.
    Records records = DownloadedMaps;
    // A reload of the browser offers the download again while the first is still under way.
    RemoveAll(records, info.MapId);
    records.push_back(info.GetSerializableMapInfo());
    const std::string file = MapFile(info);
    // The level goes first: if it cannot be written, the list is not touched and so names no file
    // that is missing.
    auto stored = Files::Write(file, data).and_then([&] { return Write(DownloadsFile(), records); });
    if (!stored) {
        // A file that no line of the list names would never be shown, played or removed.
        const auto isListed = [&](const DownloadedMapInfo& record) { return MapFile(record) == file; };
        // An earlier download of the same map has the same file name. While its record is still
        // listed the file stays, as that record would otherwise point to nothing.
        if (!std::ranges::any_of(DownloadedMaps, isListed)) LogFailure(Files::Delete(file));
        return stored;
    }
    DownloadedMaps = std::move(records);
    return {};
}

std::string OnlineMapDataSaveLoad::GetDownloadedMapData(const MapInfo& info) {
    CollectDownloadedMaps();
    return Files::Read(MapFile(info)).value_or("");
}

void OnlineMapDataSaveLoad::RemoveDownloadedMap(const MapInfo& info) {
    // A failed delete is logged and does not stop the removal: the record goes from the list all
    // the same.
    LogFailure(Files::Delete(MapFile(info)));
    RemoveAll(DownloadedMaps, info.MapId);
    SaveDownloadedMap();
}

void OnlineMapDataSaveLoad::DownloadRemoteLevel(const MapInfo& info) {
    // The routine runs on over later frames, so it gets a copy that it shares ownership of, and
    // the caller's record may go away.
    GameManager::Instance->StartRoutine(DBManager::DownloadRemoteLevel(std::make_shared<MapInfo>(info)));
}

void OnlineMapDataSaveLoad::MarkMapIdAsPlayed(int mapID) {
    Mark(mapID, &DownloadedMapInfo::Played);
}

void OnlineMapDataSaveLoad::MarkMapIdAsCompleted(int mapID) {
    Mark(mapID, &DownloadedMapInfo::Completed);
}

}  // namespace quelora
