#include "online/records/DownloadedMapInfo.h"

#include "maps/records/RecordFields.h"

namespace quelora {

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
