/*
 * Turns keys and chords into text and back, and sorts keys into groups. A key's value is its
 * position in `NAMES`, so reading searches the table and writing indexes it. The group tests
 * compare against the ends of runs in the enumeration. A new key therefore needs the same place in
 * both lists; the assertion compares only their lengths.
 */
#include "platform/input/Key.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace quelora {
namespace {

// clang-format off
constexpr std::string_view NAMES[] = {
    "",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Escape", "Enter", "Tab", "Space", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "Left", "Right", "Up", "Down", "Plus", "Minus", "Comma", "Period",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt",
    "MouseLeft", "MouseRight", "MouseMiddle",
    "PadA", "PadB", "PadX", "PadY", "PadBack", "PadStart", "PadLeftStick", "PadRightStick",
    "PadLeftShoulder", "PadRightShoulder", "PadUp", "PadDown", "PadLeft", "PadRight",
};
// clang-format on
static_assert(std::size(NAMES) == static_cast<size_t>(Key::Count));

// Understood when reading only; `ToString` writes `Enter` and `Escape`.
constexpr std::pair<std::string_view, Key> OTHER_NAMES[] = {{"Return", Key::Enter}, {"Esc", Key::Escape}};
constexpr std::pair<std::string_view, bool Modifiers::*> PREFIXES[] = {
    {"Ctrl+", &Modifiers::Ctrl}, {"Shift+", &Modifiers::Shift}, {"Alt+", &Modifiers::Alt}};

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// An empty name matches the first entry and so gives `Key::None`, just as an unknown one does.
Key KeyNamed(std::string_view name) {
    for (size_t i = 0; i < std::size(NAMES); ++i) {
        if (SameName(name, NAMES[i])) return static_cast<Key>(i);
    }
    for (const auto& [other, key] : OTHER_NAMES) {
        if (SameName(name, other)) return key;
    }
    return Key::None;
}

// Takes at most one prefix off the front of `text`, so the caller repeats it until it returns
// false.
bool TakeModifier(std::string_view& text, Modifiers& modifiers) {
    for (const auto& [prefix, flag] : PREFIXES) {
        if (!SameName(text.substr(0, prefix.size()), prefix)) continue;
        modifiers.*flag = true;
        text.remove_prefix(prefix.size());
        return true;
    }
    return false;
}

}  // namespace

std::optional<KeyChord> KeyChord::Parse(std::string_view text) {
    KeyChord chord;
    while (TakeModifier(text, chord.With)) continue;
    // From `shift+ctrl+z` the loop leaves `z`, and `ToString` then writes `Ctrl+Shift+Z`, in the
    // order of `PREFIXES`. A lone `Ctrl+` leaves an empty name and is refused.
    chord.Main = KeyNamed(text);
    if (chord.Main == Key::None) return std::nullopt;
    return chord;
}

std::string KeyChord::ToString() const {
    std::string text;
    for (const auto& [prefix, flag] : PREFIXES) {
        if (With.*flag) text += prefix;
    }
    return text.append(NAMES[static_cast<size_t>(Main)]);
}

bool IsKeyboardKey(Key key) {
    return key > Key::None && key < Key::MouseLeft;
}

bool IsModifierKey(Key key) {
    return key >= Key::LeftShift && key <= Key::RightAlt;
}

bool IsMouseButton(Key key) {
    return key >= Key::MouseLeft && key <= Key::MouseMiddle;
}

}  // namespace quelora
