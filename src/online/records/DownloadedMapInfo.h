#pragma once

#include <string>
#include <vector>

namespace quelora {

class RecordFields;

/// What is stored about an online map that is a favourite or has been downloaded.
struct DownloadedMapInfo {
    static constexpr int NO_MAP = -1;

    std::string LevelName;
    int MapId = NO_MAP;
    std::string Username;
    int Likes = 0;
    int Dislikes = 0;
    int AmountPlayed = 0;
    int AmountCleared = 0;
    /// As the service sends it.
    int CreationTime = 0;
    bool Played = false;
    bool Completed = false;

    bool Equals(const DownloadedMapInfo& mapInfo) const { return *this == mapInfo; }
    /// Takes over every field, and says whether that changed any.
    bool Update(const DownloadedMapInfo& mapInfo);

    void ListFields(RecordFields& field);
    bool operator==(const DownloadedMapInfo&) const = default;
};

/// What the file of the favourites holds, and that of the downloads.
struct DownloadedMapInfoList {
    std::vector<DownloadedMapInfo> MapList;

    void ListFields(RecordFields& field);
};

}  // namespace quelora
