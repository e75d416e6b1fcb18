/*
 * Owns an SDL window together with its OpenGL ES context. Both factories set their hints, start
 * SDL's video and call `Open`, but only `OpenWindow` registers its display in `visibleWindow`, by
 * which other code tells a real window from an offscreen one. The order is fixed: driver hints
 * before the video starts, context attributes before the window is created, and the window before
 * its context.
 */
#include "platform/device/Display.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>

#include "platform/base/RunState.h"

namespace quelora {
namespace {

constexpr Resolution SMALLEST_WINDOW{640, 360};
constexpr int USUAL_REFRESH_RATE = 60;
constexpr int BITS_PER_CHANNEL = 8;

// Does not own the display; the destructor clears it, so it does not outlive the window.
Display*& visibleWindow = RunState<Display*>();

auto SdlFailure(const std::string& what) {
    // SDL's message is copied here, before the destructor of a half-opened display makes further
    // SDL calls.
    return Failure(what + ": " + SDL_GetError());
}

/// Left to itself SDL falls back on drivers that show nothing, and has Wayland complain where there is none.
const char* DesktopDrivers() {
    // SDL tries the names in turn, so X11 is preferred even in a Wayland session.
    return std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

/// Keeps every library loaded so far, the graphics driver's among them, for the life of the process. Closing the
/// display unloads the driver, and a process that opens a display again (as the tests do) would be left with stale
/// thread-local storage of it, which the leak checker trips over; nor need the driver be loaded twice.
void KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t /*size*/, void* /*unused*/) {
            // The main program is listed with an empty name and needs no keeping.
            if (library->dlpi_name && *library->dlpi_name) {
                // `RTLD_NOLOAD` finds just what is already loaded, and `RTLD_NODELETE` then keeps
                // it there after later closes.
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            // Anything but zero would end the walk at this library.
            return 0;
        },
        nullptr);
}

void AskForOpenGlEs2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, BITS_PER_CHANNEL);
    }
    // Withdraws SDL's default request for a depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

Result<std::unique_ptr<Display>> Display::OpenWindow(const std::string& title, Resolution size) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DesktopDrivers());
    // `Input` itself makes finger 0 and the primary button one.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window its focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // By default SDL asks the window manager to switch off compositing for its windows.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Made before SDL starts, so that its destructor cleans up after each early return below.
    std::unique_ptr<Display> display(new Display);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SdlFailure("there is no display to open a window on");
    if (auto opened = display->Open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI); !opened) {
        return Failure(opened.error());
    }
    // A window opened at 1280x720 may shrink to 640x360, but one opened at 500x300 has that as its
    // minimum, since the limit must not exceed the size asked for.
    SDL_SetWindowMinimumSize(display->_window, std::min(size.Width, SMALLEST_WINDOW.Width),
                             std::min(size.Height, SMALLEST_WINDOW.Height));
    // SDL may begin with text input switched on.
    SDL_StopTextInput();
    visibleWindow = display.get();
    // Needs the current context, which `Open` has just created.
    display->SetVSync(Screen::IsVSyncOn());
    display->Measure();
    return display;
}

Result<std::unique_ptr<Display>> Display::OpenOffscreen(Resolution size) {
    // The override outranks a driver named in the environment, which the plain hint in
    // `OpenWindow` would yield to.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody would read the event that SDL turns an interrupt into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<Display> display(new Display);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SdlFailure("cannot draw without a display");
    if (auto opened = display->Open("", size, 0); !opened) return Failure(opened.error());
    return display;
}

Display* Display::Window() {
    return visibleWindow;
}

Result<> Display::Open(const std::string& title, Resolution size, unsigned flags) {
    AskForOpenGlEs2();
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width, size.Height,
                               SDL_WINDOW_OPENGL | flags);
    // What was created before a failure stays in the members, for the destructor to release.
    if (!_window) return SdlFailure("cannot open a window");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) return SdlFailure("cannot start OpenGL ES 2");
    KeepLoadedLibraries();
    return {};
}

Display::~Display() {
    // An offscreen display that closes must leave a registered window alone.
    if (visibleWindow == this) visibleWindow = nullptr;
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::Present() {
    SDL_GL_SwapWindow(_window);
}

void Display::Measure() const {
    Resolution pixels, points;
    SDL_GL_GetDrawableSize(_window, &pixels.Width, &pixels.Height);
    SDL_GetWindowSize(_window, &points.Width, &points.Height);
    // Without a usable size `Screen` keeps its last one, and the division below cannot be by zero.
    if (pixels.Width <= 0 || pixels.Height <= 0 || points.Width <= 0) return;
    // On a dense monitor 2560 pixels across 1280 points give a scale of 2.
    Screen::Resized(pixels, static_cast<float>(pixels.Width) / static_cast<float>(points.Width));
}

bool Display::IsMinimized() const {
    return SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED;
}

int Display::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode);
    // SDL reports 0 for an unknown rate, and the mode also stays 0 when the query fails.
    return mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
}

std::vector<Resolution> Display::MonitorModes() const {
    const int monitor = SDL_GetWindowDisplayIndex(_window);
    std::vector<Resolution> modes;
    for (int i = 0; i < SDL_GetNumDisplayModes(monitor); ++i) {
        SDL_DisplayMode mode{};
        // SDL lists a size again for each refresh rate, so the result may hold duplicates.
        if (SDL_GetDisplayMode(monitor, i, &mode) == 0) modes.push_back({mode.w, mode.h});
    }
    return modes;
}

Resolution Display::DesktopSize() const {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode) != 0) {
        return {Screen::Width(), Screen::Height()};
    }
    return {mode.w, mode.h};
}

void Display::SetVSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Display::SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Display::SetCursorShape(CursorShape shape) {
    SDL_Cursor* previous = SDL_GetCursor();
    SDL_SetCursor(SDL_CreateSystemCursor(shape == CursorShape::Hand   ? SDL_SYSTEM_CURSOR_HAND
                                         : shape == CursorShape::Move ? SDL_SYSTEM_CURSOR_SIZEALL
                                                                      : SDL_SYSTEM_CURSOR_ARROW));
    // Freed after the switch, because freeing the cursor in use makes SDL fall back on its
    // default.
    SDL_FreeCursor(previous);
}

void Display::KeepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

std::string Display::RendererName() const {
    // Null when no context is current.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

}  // namespace quelora
