/*
 * Collects input events in a queue and turns them into a state that stays still for a whole frame.
 * `BeginFrame` first ages the old state, then applies events in order until one of them returns
 * false. That event stays at the front and is applied again in the next frame, so an `Apply` that
 * refuses may have done part of its work only if repeating it does no harm. The public getters
 * read the one `Devices` record, and those for single keys hide the consumed ones.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <utility>

#include "platform/base/RunState.h"

namespace quelora {
namespace {

constexpr int PRIMARY_FINGER = 0;
// A touchpad scrolls in slivers that an axis's dead zone would swallow, so they are saved up to this much.
constexpr float SMALLEST_WHEEL_STEP = 0.125f;

// `Pressed` and `Released` last for one frame and are not both set in it. `Consumed` stays through
// the hold and the frame of the release.
struct Button {
    bool Held = false, Pressed = false, Released = false, Consumed = false;
};

using PadAxes = std::array<float, static_cast<size_t>(PadAxis::Count)>;

/// Each `Apply` returns false when its event has to wait for the next frame.
struct Devices {
    std::deque<InputEvent> Queue;
    std::array<Button, static_cast<size_t>(Key::Count)> Buttons{};
    std::vector<Touch> Touches;
    Vec2 Mouse{0}, Wheel{0}, SavedWheel{0};
    bool MouseInUse = false;
    PadAxes Axes{}, LastAxes{};
    std::vector<Keystroke> Keystrokes;
    std::string Composition;

    Button& ButtonOf(Key key) { return Buttons[static_cast<size_t>(key)]; }

    Touch* TouchOf(int finger) {
        const auto found = std::ranges::find(Touches, finger, &Touch::FingerId);
        return found == Touches.end() ? nullptr : &*found;
    }

    void ForgetLastFrame() {
        // A consumed key that is let go was still held when its last frame began, so the mark
        // survives to hide the release. One frame later `Held` is false and the mark goes.
        for (Button& button : Buttons) button = {.Held = button.Held, .Consumed = button.Consumed && button.Held};
        std::erase_if(Touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
        for (Touch& touch : Touches) touch = {touch.FingerId, TouchPhase::Stationary, touch.Position};
        Wheel = Vec2(0);
        LastAxes = Axes;
        Keystrokes.clear();
    }

    // A key that goes down and up between two frames is pressed in the first; the release is
    // refused because `Pressed` is set, and goes through in the next.
    bool SetButton(Key key, bool down) {
        Button& button = ButtonOf(key);
        // This comes before the refusal below, so a repeat in the same frame as the press does not
        // hold up the queue.
        if (button.Held == down) return true;
        if (button.Pressed || button.Released) return false;
        button.Held = down;
        (down ? button.Pressed : button.Released) = true;
        return true;
    }

    bool BeginTouch(int finger, Vec2 position) {
        // A finger already down is left as it is. One that ended in this frame is still in the
        // list, so its new touch has to wait.
        if (const Touch* touch = TouchOf(finger)) return touch->Phase != TouchPhase::Ended;
        Touches.push_back({finger, TouchPhase::Began, position});
        if (finger != PRIMARY_FINGER) return true;
        Mouse = position;
        return SetButton(Key::MouseLeft, true);
    }

    bool MoveTouch(int finger, Vec2 position) {
        if (Touch* touch = TouchOf(finger); touch && touch->Position != position) {
            // A press and a release are reported where they happened.
            if (touch->Phase == TouchPhase::Began || touch->Phase == TouchPhase::Ended) return false;
            *touch = {finger, TouchPhase::Moved, position, touch->Delta + position - touch->Position};
        }
        // With no button down there is no touch, and only the pointer moves.
        if (finger == PRIMARY_FINGER) Mouse = position;
        return true;
    }

    bool EndTouch(int finger) {
        Touch* touch = TouchOf(finger);
        if (!touch) return true;
        // A touch has to be seen as begun for one frame before it can end.
        if (touch->Phase == TouchPhase::Began) return false;
        touch->Phase = TouchPhase::Ended;
        return finger != PRIMARY_FINGER || SetButton(Key::MouseLeft, false);
    }

    bool Apply(const KeyEvent& event) {
        if (IsMouseButton(event.Which) && event.Down) MouseInUse = true;
        if (event.Which == Key::MouseLeft) {
            // The left button goes through the touches, which set the button in turn, so mouse and
            // finger 0 give the same results.
            return event.Down ? BeginTouch(PRIMARY_FINGER, Mouse) : EndTouch(PRIMARY_FINGER);
        }
        // This has to be read before `SetButton` changes it: the first press finds false, and
        // those that follow while the key is held find true.
        const bool repeat = ButtonOf(event.Which).Held;
        if (!SetButton(event.Which, event.Down)) return false;
        // Repeats of a consumed key are not typed either, until it has been let go.
        if (event.Down && IsKeyboardKey(event.Which) && !ButtonOf(event.Which).Consumed) {
            Keystrokes.push_back({{event.Which, Input::HeldModifiers()}, repeat});
        }
        return true;
    }

    bool Apply(const MouseMoveEvent& event) {
        MouseInUse = true;
        return MoveTouch(PRIMARY_FINGER, event.Position);
    }

    bool Apply(const MouseLeaveEvent&) {
        MouseInUse = false;
        return true;
    }

    bool Apply(const WheelEvent& event) {
        // The savings outlast the frame. Three turns of 0.05 make 0.05, 0.10 and 0.15; the third
        // passes 0.125, so 0.15 is paid out and the savings return to 0. Each axis saves for
        // itself.
        SavedWheel += event.Notches;
        for (int axis : {0, 1}) {
            if (std::abs(SavedWheel[axis]) >= SMALLEST_WHEEL_STEP) Wheel[axis] += std::exchange(SavedWheel[axis], 0);
        }
        return true;
    }

    bool Apply(const FingerEvent& event) {
        MouseInUse = false;
        if (event.What == FingerEvent::Kind::Down) return BeginTouch(event.Finger, event.Position);
        // The move comes first, so that a finger lifts at its last position.
        if (!MoveTouch(event.Finger, event.Position)) return false;
        return event.What == FingerEvent::Kind::Move || EndTouch(event.Finger);
    }

    bool Apply(const TextEvent& event) {
        Keystrokes.push_back({.Text = event.Text});
        // Finished text takes the place of the unfinished text it came from.
        Composition.clear();
        return true;
    }

    bool Apply(const CompositionEvent& event) {
        Composition = event.Text;
        return true;
    }

    bool Apply(const PadAxisEvent& event) {
        // An axis does not make the queue wait: of several values in one frame, the last one
        // counts.
        Axes[static_cast<size_t>(event.Which)] = event.Value;
        return true;
    }

    bool Apply(const ReleaseAllEvent&) {
        bool done = true;
        // `&=` does not stop at the first refusal, so everything that can be released is. Whatever
        // went down in this same frame refuses, and the event comes back for it in the next, where
        // those already released are passed over.
        for (const Touch& touch : Touches) done &= EndTouch(touch.FingerId);
        for (size_t i = 0; i < Buttons.size(); ++i) done &= SetButton(static_cast<Key>(i), false);
        Axes = {};
        return done;
    }
};

Devices& devices = RunState<Devices>();

bool Reads(Key key, bool Button::*state) {
    const Button& button = devices.ButtonOf(key);
    return button.*state && !button.Consumed;
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return devices.Touches;
}

Vec2 Input::MousePosition() {
    return devices.Mouse;
}

bool Input::IsMouseInUse() {
    return devices.MouseInUse;
}

Vec2 Input::Wheel() {
    return devices.Wheel;
}

bool Input::IsHeld(Key key) {
    return Reads(key, &Button::Held);
}

bool Input::WasPressed(Key key) {
    return Reads(key, &Button::Pressed);
}

bool Input::WasReleased(Key key) {
    return Reads(key, &Button::Released);
}

// Consumed presses count here too. The touches are asked as well because fingers other than 0
// press no button.
bool Input::AnyButtonPressed() {
    return std::ranges::any_of(devices.Buttons, &Button::Pressed) ||
           std::ranges::count(devices.Touches, TouchPhase::Began, &Touch::Phase) > 0;
}

Modifiers Input::HeldModifiers() {
    return {.Ctrl = IsHeld(Key::LeftCtrl) || IsHeld(Key::RightCtrl),
            .Shift = IsHeld(Key::LeftShift) || IsHeld(Key::RightShift),
            .Alt = IsHeld(Key::LeftAlt) || IsHeld(Key::RightAlt)};
}

float Input::Axis(PadAxis axis) {
    return devices.Axes[static_cast<size_t>(axis)];
}

float Input::AxisInLastFrame(PadAxis axis) {
    return devices.LastAxes[static_cast<size_t>(axis)];
}

const std::vector<Keystroke>& Input::Keystrokes() {
    return devices.Keystrokes;
}

const std::string& Input::Composition() {
    return devices.Composition;
}

// For a key that is not held, the mark is gone when the next frame begins.
void Input::Consume(Key key) {
    devices.ButtonOf(key).Consumed = true;
}

void Input::Push(InputEvent event) {
    devices.Queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    // The ageing has to come first: it clears the `Pressed`, `Began` and `Ended` marks that made
    // the waiting event wait.
    devices.ForgetLastFrame();
    const auto apply = [](const auto& event) { return devices.Apply(event); };
    while (!devices.Queue.empty() && std::visit(apply, devices.Queue.front())) devices.Queue.pop_front();
}

}  // namespace quelora
