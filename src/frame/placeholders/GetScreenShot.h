#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

namespace quelora {

/// Holds a request for a picture of the screen, which nothing answers in this build.
class GetScreenShot : public Component {
public:
    bool doScreenshot = false;
    std::vector<std::uint8_t> screenShotBytes;

    void DoScreenShot();
    bool IsWaiting() const { return doScreenshot; }
};

}  // namespace quelora
