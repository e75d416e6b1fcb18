#pragma once

#include "online/records/DownloadedMapInfo.h"
#include "platform/base/Ref.h"

namespace quelora {

class SceneObject;

/// An online map as the lists show it: its stored summary, and what holds only while the game runs.
struct MapInfo : DownloadedMapInfo {
    MapInfo() { MapId = 0; }
    explicit MapInfo(const DownloadedMapInfo& downloadedInfo) : DownloadedMapInfo(downloadedInfo) {}

    DownloadedMapInfo GetSerializableMapInfo() const { return *this; }

    /// The list entry that shows this map.
    Ref<SceneObject> LinkedButton;
    bool MapCreatedByLocalUser = false;
};

}  // namespace quelora
