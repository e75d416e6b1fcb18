#pragma once

#include <vector>

#include "platform/device/Screen.h"
#include "services/options/OptionsWindow.h"

namespace quelora {

/// The options of the screen. Only running in the background takes effect; the others are kept for platforms that
/// have a say in them.
class VideoOptionsUIWindow : public SingleWindow<VideoOptionsUIWindow, OptionsWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/VideoOptionsWindow";

    void Open() override;

private:
    void ListResolutions();
    void OnResolutionChanged(int index);

    std::vector<Resolution> _resolutions;
};

}  // namespace quelora
