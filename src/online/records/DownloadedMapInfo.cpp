/*
 * Compares and replaces map records, and lists their fields under the names that they are stored
 * by, with the records of a list nested under one field.
 */
#include "online/records/DownloadedMapInfo.h"

#include "maps/records/RecordFields.h"

namespace quelora {

bool DownloadedMapInfo::Update(const DownloadedMapInfo& mapInfo) {
    // Compared before the copy, since afterwards both would be equal and the change could not be
    // reported.
    if (Equals(mapInfo)) return false;
    *this = mapInfo;
    return true;
}

void DownloadedMapInfoList::ListFields(RecordFields& field) {
    field("MapList", MapList);
}

void DownloadedMapInfo::ListFields(RecordFields& field) {
    field("LevelName", LevelName);
    field("MapId", MapId);
    field("Username", Username);
    field("Likes", Likes);
    field("Dislikes", Dislikes);
    field("AmountPlayed", AmountPlayed);
    field("AmountCleared", AmountCleared);
    field("CreationTime", CreationTime);
    field("Played", Played);
    field("Completed", Completed);
}

}  // namespace quelora
