#pragma once

#include "platform/base/Math.h"

namespace quelora {

/// Tells the system that a text field is taking text, which wakes input methods and on-screen keyboards.
class TextEntry {
public:
    /// `area` is the field or its caret, in pixels from the bottom left; call again when it moves.
    static void Start(const Rect& area);
    static void Stop();
    static bool IsActive();
};

}  // namespace quelora
