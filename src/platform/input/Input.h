#pragma once

#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/input/InputEvent.h"
#include "platform/input/Key.h"

namespace quelora {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, or the primary mouse button held down. It is still reported in the frame in which it ends.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0};
    /// How far it moved since the last frame.
    Vec2 Delta{0};
};

/// One thing typed: either a key that went down or repeated, or finished text (`Chord.Main` is then `Key::None`).
struct Keystroke {
    KeyChord Chord;
    bool IsRepeat = false;
    std::string Text;
};

/// The state of every input device in this frame. Positions are pixels from the bottom left.
///
/// The primary mouse button is finger 0 and finger 0 is `Key::MouseLeft`. Nothing goes both down and up in one frame:
/// the second half, and all that came after it, waits for the next.
class Input {
public:
    /// In the order they began.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }

    /// Where the mouse is, or where finger 0 is or last was.
    static Vec2 MousePosition();
    /// Whether a mouse, not a finger, moved the pointer last and is inside the window: only then is there hovering.
    static bool IsMouseInUse();
    /// Notches turned in this frame: y is positive away from the player, x to the right.
    static Vec2 Wheel();

    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    /// Whether any key, button or finger went down in this frame.
    static bool AnyButtonPressed();
    static Modifiers HeldModifiers();
    static float Axis(PadAxis axis);
    static float AxisInLastFrame(PadAxis axis);

    /// The keys and the text of this frame, in the order they were typed.
    static const std::vector<Keystroke>& Keystrokes();
    /// The unfinished text of an input method, to be shown at the caret.
    static const std::string& Composition();

    /// Hides a key's press from those who ask later in this frame, and its hold and release from everybody: a text
    /// field does this with the Escape or Enter that ends its editing, so that the key does not also act on the window.
    static void Consume(Key key);

    /// Queues an event for the next frame.
    static void Push(InputEvent event);
    static void BeginFrame();
};

}  // namespace quelora
