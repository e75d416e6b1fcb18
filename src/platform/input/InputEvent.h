#pragma once

#include <string>
#include <variant>

#include "platform/base/Math.h"
#include "platform/input/Key.h"

namespace quelora {

// What the window, or the driver in its place, tells `Input`. Positions are pixels from the bottom left.

/// A key, a mouse button or a gamepad button went down, repeated or came up.
struct KeyEvent {
    Key Which;
    bool Down;
};

struct MouseMoveEvent {
    Vec2 Position;
};

/// The mouse left the window.
struct MouseLeaveEvent {};

/// Positive away from the player, and to the right.
struct WheelEvent {
    Vec2 Notches;
};

struct FingerEvent {
    enum class Kind { Down, Move, Up };
    Kind What;
    int Finger;
    Vec2 Position;
};

struct TextEvent {
    std::string Text;
};

/// What an input method has put together so far; empty when it is done.
struct CompositionEvent {
    std::string Text;
};

struct PadAxisEvent {
    PadAxis Which;
    float Value;
};

/// Nothing is held any longer, as when the window loses the focus.
struct ReleaseAllEvent {};

using InputEvent = std::variant<KeyEvent, MouseMoveEvent, MouseLeaveEvent, WheelEvent, FingerEvent, TextEvent,
                                CompositionEvent, PadAxisEvent, ReleaseAllEvent>;

}  // namespace quelora
