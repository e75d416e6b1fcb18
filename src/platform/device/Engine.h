#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Result.h"
#include "platform/device/Screen.h"

namespace quelora {

class Display;
class WindowEvents;

/// All that a run takes from the outside, so that it can be repeated exactly.
struct EngineOptions {
    /// Empty: the user's own folder and file.
    std::string DataFolder, SettingsFile;
    /// Empty: as the locale variables say.
    std::string Locale;
    Resolution Size{1280, 720};
    /// No window and no sound; nothing is drawn but screenshots.
    bool Headless = false;
    std::uint32_t Seed = 0;
    /// Seconds since 1970.
    std::int64_t StartDate = 0;
};

/// One run of the platform, from an empty scene to its end. There is one at a time, and each starts clean.
class Engine {
public:
    /// A failure is one line for the player.
    static Result<std::unique_ptr<Engine>> Start(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs frames by the real clock until the application quits. It needs a window.
    void Run();
    void RunFrame(double seconds);
    /// A frame in which `show` takes the place of drawing and presenting.
    void RunFrame(double seconds, const std::function<void()>& show);
    /// Draws the scene as it stands into a PNG file.
    Result<> SaveScreenshot(const std::string& path);

private:
    Engine();
    Result<> Open(const EngineOptions& options);
    void FollowWindow();
    bool IsPaused() const;
    void CloseDisplay();

    std::unique_ptr<Display> _display;
    std::unique_ptr<WindowEvents> _events;
    /// A context without a window cannot be resized, so it is made anew when this is no longer the screen's size.
    Resolution _offscreenSize;
    bool _hasFocus = true;
};

}  // namespace quelora
