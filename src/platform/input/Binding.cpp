/*
 * Translates bindings between text and a source with a scale, and works out from `Input` what the
 * source is doing in this frame. A key is judged by its button and the modifiers held with it. An
 * axis or the wheel is judged by its scaled value against a press point, and an axis's press or
 * release by comparing this frame with the last. A binding stores no input state itself.
 */
#include "platform/input/Binding.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/base/ParseNumber.h"
#include "platform/input/Input.h"

namespace quelora {
namespace {

constexpr std::string_view WHEEL_NAME = "Wheel";
// The names stand in the order of `PadAxis`, because `Parse` and `ToString` convert between index
// and axis by a cast. The assertion below checks only the length.
constexpr std::string_view AXIS_NAMES[] = {"PadLeftX",  "PadLeftY",       "PadRightX",
                                           "PadRightY", "PadLeftTrigger", "PadRightTrigger"};
static_assert(std::size(AXIS_NAMES) == static_cast<size_t>(PadAxis::Count));
/// How far a stick or trigger goes before it counts as a button held down.
constexpr float AXIS_PRESS_POINT = 0.5f;

/// Ctrl+S is not S and Ctrl+Shift+Z is not Ctrl+Z, but Shift may go with a bare key and anything with a button.
bool ModifiersFit(const KeyChord& chord) {
    const Modifiers held = Input::HeldModifiers();
    if (chord.With != Modifiers{}) return held == chord.With;
    // A modifier bound as the main key is exempt, since holding `LeftCtrl` itself sets
    // `held.Ctrl`.
    return !IsKeyboardKey(chord.Main) || IsModifierKey(chord.Main) || !(held.Ctrl || held.Alt);
}

bool AxisWasHeld(const Binding& binding) {
    const auto* axis = std::get_if<PadAxis>(&binding.Source);
    // The scale's sign picks the direction: with a scale of -1, an axis at -0.8 gives 0.8 and was
    // held. The wheel has no last frame, so it is never reported as released.
    return axis && Input::AxisInLastFrame(*axis) * binding.Scale > AXIS_PRESS_POINT;
}

}  // namespace

std::optional<Binding> Binding::Parse(std::string_view text) {
    const size_t star = text.find('*');
    const auto scale = star == text.npos ? 1.0f : ParseNumber<float>(text.substr(star + 1));
    if (!scale) return std::nullopt;

    // Without a star, `star` is `npos` and the whole text is the name. `Down*-1` splits into
    // `Down` and -1.
    const std::string_view name = text.substr(0, star);
    if (name == WHEEL_NAME) return Binding{MouseWheel{}, *scale};
    if (const auto* axis = std::ranges::find(AXIS_NAMES, name); axis != std::end(AXIS_NAMES)) {
        return Binding{static_cast<PadAxis>(axis - AXIS_NAMES), *scale};
    }
    if (const auto chord = KeyChord::Parse(name)) return Binding{*chord, *scale};
    return std::nullopt;
}

std::string Binding::ToString() const {
    std::string name(WHEEL_NAME);
    if (const auto* chord = std::get_if<KeyChord>(&Source)) name = chord->ToString();
    if (const auto* axis = std::get_if<PadAxis>(&Source)) name = AXIS_NAMES[static_cast<size_t>(*axis)];
    // A scale of 1 is left out, so `S*1` is written back as `S`.
    return Scale == 1 ? name : fmt::format("{}*{}", name, Scale);
}

bool Binding::IsHeld() const {
    if (const auto* chord = std::get_if<KeyChord>(&Source)) return Input::IsHeld(chord->Main) && ModifiersFit(*chord);
    return Value() > AXIS_PRESS_POINT;
}

bool Binding::WasPressed() const {
    if (const auto* chord = std::get_if<KeyChord>(&Source)) return Input::WasPressed(chord->Main) && IsHeld();
    return IsHeld() && !AxisWasHeld(*this);
}

bool Binding::WasReleased() const {
    // Modifiers are not asked about here: Ctrl may be let go before the Z of Ctrl+Z.
    if (const auto* chord = std::get_if<KeyChord>(&Source)) return Input::WasReleased(chord->Main);
    return !IsHeld() && AxisWasHeld(*this);
}

// `IsHeld` calls this for axes and the wheel, and this calls `IsHeld` for keys. Each deals with
// its own kinds first, so the two do not go round in circles.
float Binding::Value() const {
    if (const auto* axis = std::get_if<PadAxis>(&Source)) return Input::Axis(*axis) * Scale;
    if (std::holds_alternative<MouseWheel>(Source)) return Input::Wheel().y * Scale;
    return IsHeld() ? Scale : 0;
}

}  // namespace quelora
