#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/input/Key.h"

namespace quelora {

/// One way to work an action: a key, a stick or the wheel, with what it adds to the action's axis. Written like
/// `Ctrl+Z`, `Down*-1`, `PadLeftY` or `Wheel*2`.
struct Binding {
    struct MouseWheel {
        bool operator==(const MouseWheel&) const = default;
    };

    std::variant<KeyChord, PadAxis, MouseWheel> Source;
    float Scale = 1;

    static std::optional<Binding> Parse(std::string_view text);
    std::string ToString() const;

    bool IsHeld() const;
    bool WasPressed() const;
    bool WasReleased() const;
    float Value() const;
    bool operator==(const Binding&) const = default;
};

}  // namespace quelora
