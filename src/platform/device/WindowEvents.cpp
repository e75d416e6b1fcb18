/*
 * Drains SDL's event queue and translates each event it knows into the platform's own input
 * events, which wait in `Input` until the next frame begins. `Poll` hands each event to `Handle`,
 * which picks the translation by type. Input from the player leaves through `Send`, which also
 * notes the time for `SecondsSinceInput`; changes of window or gamepad go straight to
 * `Input::Push` and do not count as the player's activity. Positions are turned from SDL's
 * top-left origin to the bottom-left one on the way.
 */
#include "platform/device/WindowEvents.h"

#include <SDL.h>

#include <algorithm>

#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"

namespace quelora {
namespace {

// clang-format off
constexpr std::pair<int, Key> NAMED_KEYS[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab}, {SDLK_SPACE, Key::Space}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_INSERT, Key::Insert}, {SDLK_HOME, Key::Home}, {SDLK_END, Key::End}, {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down}, {SDLK_PLUS, Key::Plus}, {SDLK_EQUALS, Key::Plus}, {SDLK_KP_PLUS, Key::Plus},
    {SDLK_MINUS, Key::Minus}, {SDLK_KP_MINUS, Key::Minus}, {SDLK_COMMA, Key::Comma}, {SDLK_PERIOD, Key::Period},
    {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift}, {SDLK_LCTRL, Key::LeftCtrl},
    {SDLK_RCTRL, Key::RightCtrl}, {SDLK_LALT, Key::LeftAlt}, {SDLK_RALT, Key::RightAlt},
};
constexpr std::pair<int, Key> MOUSE_BUTTONS[] = {
    {SDL_BUTTON_LEFT, Key::MouseLeft}, {SDL_BUTTON_RIGHT, Key::MouseRight}, {SDL_BUTTON_MIDDLE, Key::MouseMiddle},
};
constexpr std::pair<int, Key> PAD_BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA}, {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX}, {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack}, {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Key::PadLeftStick}, {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Key::PadRightStick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
};
// clang-format on

/// A stick at rest is never quite in the middle.
constexpr float STICK_DEAD_ZONE = 0.15f;
constexpr double MILLISECONDS_PER_SECOND = 1000;

// A code that is not in the table gives `Key::None`, which `SendKey` drops.
Key Find(const auto& table, int code) {
    const auto* found = std::ranges::find(table, code, &std::pair<int, Key>::first);
    return found == std::end(table) ? Key::None : found->second;
}

// This counts on the letters, the digits and the function keys each standing in unbroken order in
// `Key`.
Key After(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// The symbol is tried before the place on the keyboard, so keys follow the player's layout. Named
// keys also come before the place: on a French layout the key where a US keyboard has M types a
// comma, and it is `Key::Comma`, not `Key::M`.
Key KeyOf(const SDL_Keysym& key) {
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return After(Key::A, key.sym - SDLK_a);
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return After(Key::Digit0, key.sym - SDLK_0);
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return After(Key::F1, key.sym - SDLK_F1);
    if (const Key named = Find(NAMED_KEYS, key.sym); named != Key::None) return named;
    // In a layout without Latin letters, Ctrl+Z is where the Z would be.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        return After(Key::A, key.scancode - SDL_SCANCODE_A);
    }
    return Key::None;
}

// Mouse positions arrive in points from the top. At density 2 on a screen 1440 pixels high, y =
// 100 becomes 1440 - 200 = 1240.
Vec2 PixelsOf(int x, int y) {
    const Vec2 fromTop = Vec2(x, y) * Screen::Density();
    return {fromTop.x, Screen::Size().y - fromTop.y};
}

PadAxisEvent AxisOf(const SDL_ControllerAxisEvent& event) {
    // The cast below needs `PadAxis` to be in SDL's order. This checks only that the counts agree.
    static_assert(static_cast<int>(PadAxis::Count) == SDL_CONTROLLER_AXIS_MAX);
    const auto axis = static_cast<PadAxis>(event.axis);
    // The raw range is -32768 to 32767, so the lowest value would come out just below -1 without
    // the clamp.
    const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    // A raw 4000 is about 0.12 and becomes 0. Values outside the dead zone are not rescaled, so
    // the first one to get through is about 0.15.
    if (std::abs(value) < STICK_DEAD_ZONE) return {axis, 0};
    // SDL counts a stick pushed down as positive; here up is positive.
    return {axis, axis == PadAxis::LeftY || axis == PadAxis::RightY ? -value : value};
}

}  // namespace

WindowEvents::WindowEvents() {
    // A machine that cannot list its gamepads plays without.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The gamepad has to be closed while its subsystem is still running.
WindowEvents::~WindowEvents() {
    if (_gamepad) SDL_GameControllerClose(_gamepad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void WindowEvents::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

// Before the first input this is the time since SDL was started, as `_lastInputTicks` begins at 0.
double WindowEvents::SecondsSinceInput() const {
    return static_cast<double>(SDL_GetTicks64() - _lastInputTicks) / MILLISECONDS_PER_SECOND;
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_KEYDOWN:
        // A key held down sends further `SDL_KEYDOWN` events. They are passed on as they are, and
        // `Input` tells the repeats from the first press.
        case SDL_KEYUP: return SendKey(KeyOf(event.key.keysym), event.type == SDL_KEYDOWN);
        case SDL_TEXTINPUT: return Send(TextEvent{event.text.text});
        case SDL_TEXTEDITING: return Send(CompositionEvent{event.edit.text});
        case SDL_MOUSEMOTION: return Send(MouseMoveEvent{PixelsOf(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event);
        case SDL_MOUSEWHEEL: return Send(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return HandleFinger(event, FingerEvent::Kind::Down);
        case SDL_FINGERMOTION: return HandleFinger(event, FingerEvent::Kind::Move);
        case SDL_FINGERUP: return HandleFinger(event, FingerEvent::Kind::Up);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: return FindGamepad();
        case SDL_CONTROLLERAXISMOTION: return Send(AxisOf(event.caxis));
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return SendKey(Find(PAD_BUTTONS, event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
        default: return;
    }
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
    if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::Push(MouseLeaveEvent{});
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _hasFocus = true;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        _hasFocus = false;
        // Releases that happen while another window has the focus may not arrive here, so all
        // fingers and buttons are let go at once. A finger still on the glass is then unknown and
        // stays ignored until it touches again.
        _fingers.clear();
        Input::Push(ReleaseAllEvent{});
    }
}

void WindowEvents::HandleMouseButton(const SDL_Event& event) {
    // `Input` begins a press at the last known mouse position, so the place of the click has to go
    // ahead of the button.
    Send(MouseMoveEvent{PixelsOf(event.button.x, event.button.y)});
    SendKey(Find(MOUSE_BUTTONS, event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
}

void WindowEvents::HandleFinger(const SDL_Event& event, FingerEvent::Kind kind) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad reports its fingers too, but it is a mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    if (kind == FingerEvent::Kind::Down) {
        // The lowest free number is taken: if fingers 0 and 1 are down and 0 lifts, the next to
        // touch is 0 again while 1 keeps its number. Finger 0 matters most, since it also acts as
        // the left mouse button.
        int number = 0;
        while (std::ranges::any_of(_fingers, [&](const auto& finger) { return finger.second == number; })) ++number;
        _fingers[touch.fingerId] = number;
    }
    const auto finger = _fingers.find(touch.fingerId);
    if (finger == _fingers.end()) return;
    // Touches come as fractions of the window from its top left. On 1280 by 720, (0.5, 0.25)
    // becomes (640, 540).
    Send(FingerEvent{kind, finger->second, Vec2(touch.x, 1 - touch.y) * Screen::Size()});
    // The number is freed only after the event that carries it has been sent.
    if (kind == FingerEvent::Kind::Up) _fingers.erase(finger);
}

// Serves both arrival and removal. A gamepad in use is kept as long as it is attached, so a second
// one is taken up only when the first has gone. Losing it releases everything, or its buttons and
// sticks could stay held.
void WindowEvents::FindGamepad() {
    if (_gamepad && SDL_GameControllerGetAttached(_gamepad)) return;
    if (_gamepad) {
        SDL_GameControllerClose(_gamepad);
        _gamepad = nullptr;
        Input::Push(ReleaseAllEvent{});
    }
    for (int i = 0; i < SDL_NumJoysticks() && !_gamepad; ++i) {
        if (SDL_IsGameController(i)) _gamepad = SDL_GameControllerOpen(i);
    }
}

void WindowEvents::Send(InputEvent event) {
    _lastInputTicks = SDL_GetTicks64();
    Input::Push(std::move(event));
}

// A key without a mapping is not sent, and so does not count as input for `SecondsSinceInput`
// either.
void WindowEvents::SendKey(Key key, bool down) {
    if (key != Key::None) Send(KeyEvent{key, down});
}

}  // namespace quelora
