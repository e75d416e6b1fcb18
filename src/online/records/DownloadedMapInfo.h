#pragma once

#include <string>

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

    void ListFields(RecordFields& field);
    bool operator==(const DownloadedMapInfo&) const = default;
};

}  // namespace quelora
