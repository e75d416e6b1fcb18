/*
 * Lists the actions that have keyboard keys and lets the player change each key. A slot ties a
 * button to one binding by the indexes of its action and binding, and at most one slot listens at
 * a time. Clicking a button starts listening, the next fitting keystroke goes to the input player
 * as a new binding, and the captions are then written afresh. Slots are rebuilt together with the
 * rows, because they point at the rows' buttons.
 */
#include "platform/ui/screens/KeyRemappingScreen.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/input/InputPlayer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/text/Localization.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/graphics/Label.h"
#include "platform/ui/graphics/Localize.h"

namespace quelora {

REGISTER_COMPONENT(KeyRemappingScreen);

namespace {

const InputPlayer::NamedAction& ActionAt(std::size_t index) {
    return InputPlayer::Get().Actions()[index];
}

/// `Key::None` for what is not on the keyboard.
Key KeyOf(const Binding& binding) {
    const auto* chord = std::get_if<KeyChord>(&binding.Source);
    return chord && IsKeyboardKey(chord->Main) ? chord->Main : Key::None;
}

bool HasKey(const Binding& binding) {
    return KeyOf(binding) != Key::None;
}

SceneObject& CopyBeside(const SceneObject& pattern, std::string name) {
    SceneObject& copy = *Scene::Instantiate(pattern, pattern.Parent());
    copy.Name = std::move(name);
    copy.SetActive(true);
    return copy;
}

}  // namespace

void KeyRemappingScreen::Describe(Fields& fields) {
    fields("Row", Row)("DefaultsButton", DefaultsButton)("ActionTerms", ActionTerms)("ListeningTerm", ListeningTerm);
}

void KeyRemappingScreen::OnCreate() {
    EventSystem::KeysArrived().Subscribe(this, &KeyRemappingScreen::TakeKeys);
    DefaultsButton->OnClick.Subscribe(this, &KeyRemappingScreen::RestoreDefaults);
    ListActions();
}

void KeyRemappingScreen::ListActions() {
    for (const Ref<SceneObject>& row : std::exchange(_rows, {})) {
        row->SetActive(false);
        row->Destroy();
    }
    _slots.clear();
    for (std::size_t action = 0; action < InputPlayer::Get().Actions().size(); ++action) {
        // An action with no binding on the keyboard gets no row.
        if (std::ranges::any_of(ActionAt(action).Bindings, HasKey)) AddRow(action);
    }
    // Drops an index that belonged to the old slots and writes the captions of the new buttons.
    StopListening();
}

void KeyRemappingScreen::AddRow(std::size_t action) {
    const std::string& name = ActionAt(action).Name;
    const std::vector<Binding>& bindings = ActionAt(action).Bindings;
    SceneObject& row = CopyBeside(*Row, name);
    _rows.emplace_back(row);
    row.Find<Localize>("Name")->SetTerm(ActionTerms + name);
    for (std::size_t binding = 0; binding < bindings.size(); ++binding) {
        // The index still counts skipped bindings: if binding 0 is not on the keyboard and binding
        // 1 is, the slot stores 1, and Assign replaces the right one.
        if (!HasKey(bindings[binding])) continue;
        Button* button = CopyBeside(*row.Find("Keys/Key"), "Key" + std::to_string(binding)).GetComponent<Button>();
        // Read before the slot is added below, the size is the index that the slot is about to
        // get.
        button->OnClick.Subscribe(this, [this, slot = _slots.size()] { Listen(slot); });
        _slots.push_back({action, binding, button});
    }
}

void KeyRemappingScreen::Listen(std::size_t slot) {
    // A second click on the listening button stops the listening.
    _listening = _listening == slot ? std::nullopt : std::optional(slot);
    ShowKeys();
}

void KeyRemappingScreen::StopListening() {
    _listening.reset();
    ShowKeys();
}

void KeyRemappingScreen::TakeKeys() {
    // Moving the selection to another control gives up the listening.
    if (_listening && !_slots[*_listening].Control->IsSelected()) StopListening();
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Checked for each stroke, because Assign may have ended the listening on the one before.
        if (!_listening || !IsKeyboardKey(stroke.Chord.Main)) continue;
        Input::Consume(stroke.Chord.Main);
        // Repeats are consumed but not assigned, so a key still held down from starting the
        // listening, such as Enter, does not become the binding.
        if (!stroke.IsRepeat) Assign(_slots[*_listening], stroke.Chord);
    }
}

void KeyRemappingScreen::Assign(const Slot& slot, KeyChord chord) {
    const auto& action = ActionAt(slot.Action);
    // A binding beyond the defaults has no usual key.
    const Key usual = slot.Binding < action.Defaults.size() ? KeyOf(action.Defaults[slot.Binding]) : Key::None;
    if (IsModifierKey(chord.Main)) {
        // On its way to a chord such as Ctrl+Z, unless this is an action for holding down.
        if (!IsModifierKey(usual)) return;
        // A modifier for holding down is bound by itself, whatever else is held with it.
        chord.With = {};
    }
    // Escape leaves the binding as it was, except in a slot whose default is Escape, where it must
    // remain possible to assign.
    const bool isCancelled = chord.Main == Key::Escape && usual != Key::Escape;
    if (!isCancelled) {
        // Rebind takes the action's whole list, so the other bindings are copied along unchanged.
        std::vector<Binding> bindings = action.Bindings;
        bindings[slot.Binding].Source = chord;
        InputPlayer::Get().Rebind(action.Name, std::move(bindings));
    }
    StopListening();
}

void KeyRemappingScreen::RestoreDefaults() {
    InputPlayer::Get().RestoreDefaults();
    // The defaults may have other bindings than the present slots describe, so the rows are made
    // anew and not just relabelled.
    ListActions();
}

void KeyRemappingScreen::ShowKeys() {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const Slot& slot = _slots[i];
        // The source must hold a chord, or std::get throws. Slots are made only for bindings with
        // a keyboard key, and Assign puts nothing but chords in them.
        const auto& chord = std::get<KeyChord>(ActionAt(slot.Action).Bindings[slot.Binding].Source);
        slot.Control->Object().GetComponentInChildren<Label>()->Text =
            _listening == i ? Localization::Translate(ListeningTerm) : chord.ToString();
    }
}

}  // namespace quelora
