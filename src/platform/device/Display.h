#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "platform/device/Screen.h"

struct SDL_Window;

namespace quelora {

/// A window with a current OpenGL ES 2 context; or, for pictures of a game without a display, the context alone.
class Display {
public:
    static Result<std::unique_ptr<Display>> OpenWindow(const std::string& title, Resolution size);
    static Result<std::unique_ptr<Display>> OpenOffscreen(Resolution size);
    /// The window that the player sees, or null.
    static Display* Window();

    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// Shows what was drawn.
    void Present();
    /// Tells `Screen` the size that the window has now.
    void Measure() const;
    bool IsMinimized() const;
    /// The monitor's frames a second.
    int RefreshRate() const;

    std::vector<Resolution> MonitorModes() const;
    Resolution DesktopSize() const;
    void SetVSync(bool on);
    void SetCursorVisible(bool visible);
    void SetCursorShape(CursorShape shape);
    void KeepAwake(bool awake);
    std::string RendererName() const;

private:
    Display() = default;
    Result<> Open(const std::string& title, Resolution size, unsigned flags);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace quelora
