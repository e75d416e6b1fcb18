/*
 * Keeps the screen's size, density, vsync, pointer and sleep settings in one record and answers
 * from it with or without a window. The setters and `Resized` write to the record and the getters
 * read it back. What belongs to the real window, such as its monitor's modes or the pointer's
 * shape, goes through `Display::Window()`. Where that is null, a fixed monitor size stands in and
 * the calls to the window are skipped.
 */
#include "platform/device/Screen.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/RunState.h"
#include "platform/device/Display.h"
#include "platform/input/Input.h"

namespace quelora {
namespace {

/// Window sizes worth offering on any monitor that is large enough.
constexpr Resolution COMMON_SIZES[] = {{1024, 768}, {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}};
constexpr Resolution IMAGINED_MONITOR{1920, 1080};

struct ScreenState {
    Resolution Pixels{1280, 720};
    float Density = 1;
    bool VSync = true, CursorVisible = true;
    int SleepTimeout = 0;
};

ScreenState& state = RunState<ScreenState>();

}  // namespace

int Screen::Width() {
    return state.Pixels.Width;
}

int Screen::Height() {
    return state.Pixels.Height;
}

float Screen::Density() {
    return state.Density;
}

// Without a window the monitor counts as 1920 by 1080, so the answer is the four common sizes up
// to that one, and 2560 by 1440 is left out.
std::vector<Resolution> Screen::Resolutions() {
    auto sizes = Display::Window() ? Display::Window()->MonitorModes() : std::vector<Resolution>();
    const Resolution monitor = CurrentResolution();
    for (Resolution size : COMMON_SIZES) {
        if (size.Width <= monitor.Width && size.Height <= monitor.Height) sizes.push_back(size);
    }
    // Sizes compare by width, then by height. The sort has to come first, because `unique` only
    // drops equal neighbours.
    std::ranges::sort(sizes);
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

Resolution Screen::CurrentResolution() {
    return Display::Window() ? Display::Window()->DesktopSize() : IMAGINED_MONITOR;
}

bool Screen::IsVSyncOn() {
    return state.VSync;
}

// The wish is recorded even without a window, so `IsVSyncOn` gives back what was set.
void Screen::SetVSync(bool on) {
    state.VSync = on;
    if (Display::Window()) Display::Window()->SetVSync(on);
}

void Screen::SetSleepTimeout(int seconds) {
    state.SleepTimeout = seconds;
}

int Screen::SleepTimeout() {
    return state.SleepTimeout;
}

void Screen::SetCursorVisible(bool visible) {
    state.CursorVisible = visible;
}

bool Screen::IsCursorVisible() {
    return state.CursorVisible || Input::IsMouseInUse();
}

void Screen::SetCursorShape(CursorShape shape) {
    if (Display::Window()) Display::Window()->SetCursorShape(shape);
}

// The old size is compared before it is overwritten. A change of density alone is stored but not
// logged.
void Screen::Resized(Resolution pixels, float density) {
    if (pixels != state.Pixels) Log::Info("The screen is {} by {}", pixels.Width, pixels.Height);
    state.Pixels = pixels;
    state.Density = density;
}

}  // namespace quelora
