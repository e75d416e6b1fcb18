#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/device/Engine.h"

namespace quelora {

/// The real game in a window, run frame by frame. Times are in milliseconds, and last until the picture is complete.
class SteppedGame {
public:
    explicit SteppedGame(const std::string& dataFolder);

    /// Runs a frame as a player gets it.
    double Frame();
    /// Draws and presents the last frame's finished vertices again.
    double Floor();
    /// Runs all of a frame but its floor: the vertices are finished, and not drawn.
    double OwnWork();
    /// Runs a frame and draws nothing, to get quickly to what is measured.
    void SkipFrame();

    /// Calls `frame` until neither the splash nor a loading screen has been up for some frames.
    void RunUntilLoaded(const std::function<void()>& frame);
    void SkipLoading();
    /// From 0, the closest, to 1, the widest. It takes effect in the next frame.
    static void Zoom(float value);

private:
    std::unique_ptr<Engine> _engine;
};

}  // namespace quelora
