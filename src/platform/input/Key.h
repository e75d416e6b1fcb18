#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quelora {

// clang-format off
/// Anything that can be held down: a key (by its meaning in the player's layout), a mouse button or a gamepad button.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Enter, Tab, Space, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    Left, Right, Up, Down, Plus, Minus, Comma, Period,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    MouseLeft, MouseRight, MouseMiddle,
    PadA, PadB, PadX, PadY, PadBack, PadStart, PadLeftStick, PadRightStick, PadLeftShoulder, PadRightShoulder,
    PadUp, PadDown, PadLeft, PadRight,
    Count
};
// clang-format on

/// A gamepad's sticks, from -1 to 1 with up and right positive, and its triggers, from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

struct Modifiers {
    bool Ctrl = false, Shift = false, Alt = false;

    bool operator==(const Modifiers&) const = default;
};

/// A key and what is held with it, written like `Escape` or `Ctrl+Shift+Z`.
struct KeyChord {
    Key Main = Key::None;
    Modifiers With;

    /// Ignores case.
    static std::optional<KeyChord> Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const KeyChord&) const = default;
};

bool IsKeyboardKey(Key key);
bool IsModifierKey(Key key);
bool IsMouseButton(Key key);

}  // namespace quelora
