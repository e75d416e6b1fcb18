#pragma once

#include <cstdint>
#include <map>

#include "platform/input/InputEvent.h"

union SDL_Event;
struct _SDL_GameController;

namespace quelora {

/// Reads what happens to the window and its input devices, and passes the input on to `Input`.
class WindowEvents {
public:
    WindowEvents();
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;
    ~WindowEvents();

    /// Handles all that has happened since the last call. Closing the window quits the application.
    void Poll();
    bool HasFocus() const { return _hasFocus; }
    double SecondsSinceInput() const;

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event, FingerEvent::Kind kind);
    void FindGamepad();
    void Send(InputEvent event);
    void SendKey(Key key, bool down);

    bool _hasFocus = true;
    std::uint64_t _lastInputTicks = 0;
    /// The system's long finger ids, each with the lowest number that was free when it touched.
    std::map<std::int64_t, int> _fingers;
    _SDL_GameController* _gamepad = nullptr;
};

}  // namespace quelora
