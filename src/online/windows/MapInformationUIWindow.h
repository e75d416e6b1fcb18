#pragma once

#include <memory>
#include <string>

#include "frame/windows/SingleWindow.h"

namespace quelora {

struct MapInfo;

/// The counts of one of the player's own maps, and a button that plays it. It stands over the list of those maps.
class MapInformationUIWindow : public SingleWindow<MapInformationUIWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/MyMapsInformationUIWindow";

    /// Follows `OpenWindow` at once.
    void Init(std::shared_ptr<MapInfo> mapInfo);
    void SetValues(int likeCount, int dislikeCount, int playedCount, int clearedCount, const std::string& levelName);
    void PlayLevelDelayed();
    void Close() override;

private:
    static Routine PlayLevel(std::shared_ptr<MapInfo> info);

    std::shared_ptr<MapInfo> _info;
};

}  // namespace quelora
