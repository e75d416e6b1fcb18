#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace quelora {

struct Resolution {
    int Width = 0, Height = 0;

    auto operator<=>(const Resolution&) const = default;
};

enum class CursorShape { Arrow, Hand, Move };

/// What the game is drawn on. Without a window (in tests and tools) it is 1280 by 720 until told otherwise.
class Screen {
public:
    /// In pixels.
    static int Width();
    static int Height();
    static Vec2 Size() { return Vec2(Width(), Height()); }
    static float Aspect() { return Size().x / Size().y; }
    /// Pixels to one point of the desktop: 2 on a dense screen.
    static float Density();

    /// What the monitor can show, smallest first, each size once.
    static std::vector<Resolution> Resolutions();
    /// The size of the monitor as the desktop has it.
    static Resolution CurrentResolution();
    static bool IsVSyncOn();
    static void SetVSync(bool on);

    /// The screen is kept awake for this many seconds after the last input.
    static void SetSleepTimeout(int seconds);
    static int SleepTimeout();
    /// The system pointer stays visible while a mouse is in use, whatever is asked for here.
    static void SetCursorVisible(bool visible);
    static bool IsCursorVisible();
    static void SetCursorShape(CursorShape shape);

    /// Records the size that the window has taken.
    static void Resized(Resolution pixels, float density = 1);
};

}  // namespace quelora
