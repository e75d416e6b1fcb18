/*
 * Answers questions about named actions by asking the bindings that each one holds. `Get` builds
 * the player on first use from the action resource, where the bindings stored in the preferences
 * take the place of an action's defaults. The queries look their action up through `BindingsOf`,
 * while `Rebind` writes the preference and the bindings in memory together, so that this run and
 * the next agree.
 */
#include "platform/input/InputPlayer.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/base/RunState.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"

namespace quelora {
namespace {

constexpr std::string_view ACTIONS_RESOURCE = "Input/Actions";
/// Stored for an action left without bindings, because an empty preference stands for the defaults.
constexpr std::string_view UNBOUND = "-";

std::shared_ptr<InputPlayer>& player = RunState<std::shared_ptr<InputPlayer>>();

std::string PreferenceKey(std::string_view action) {
    return "Bindings." + std::string(action);
}

// `StoredBindings` splits this text at white space, so the text of a single binding must not
// contain any.
std::string ToPreference(const std::vector<Binding>& bindings) {
    std::string text;
    for (const Binding& binding : bindings) text += (text.empty() ? "" : " ") + binding.ToString();
    return text.empty() ? std::string(UNBOUND) : text;
}

/// Nothing when the player has not changed the action, or when what is stored makes no sense.
std::optional<std::vector<Binding>> StoredBindings(std::string_view action) {
    const std::string stored = Preferences::GetString(PreferenceKey(action));
    std::vector<Binding> bindings;
    // An engaged but empty list means that the player unbound the action, which differs from the
    // `nullopt` that an empty preference ends in below.
    if (stored == UNBOUND) return bindings;
    std::istringstream words(stored);
    for (std::string word; words >> word;) {
        const auto binding = Binding::Parse(word);
        // One unreadable word discards the whole list, so an action never ends up with only part
        // of what was stored.
        if (!binding) return std::nullopt;
        bindings.push_back(*binding);
    }
    if (bindings.empty()) return std::nullopt;
    return bindings;
}

std::vector<InputPlayer::NamedAction> ReadActions() {
    std::vector<InputPlayer::NamedAction> actions;
    for (const auto& [name, list] : Resources::LoadData(ACTIONS_RESOURCE).Members()) {
        std::vector<Binding> defaults;
        for (const DataNode& item : list.Items()) {
            const auto binding = Binding::Parse(item.AsString());
            binding ? defaults.push_back(*binding) : item.Fail("unknown binding " + item.AsString());
        }
        // `value_or` falls back only on `nullopt`, so an unbound action keeps its empty list.
        actions.push_back({name, StoredBindings(name).value_or(defaults), defaults});
    }
    return actions;
}

}  // namespace

InputPlayer& InputPlayer::Get() {
    if (!player) player = std::make_shared<InputPlayer>(ReadActions());
    return *player;
}

InputPlayer::InputPlayer(std::vector<NamedAction> actions) : _actions(std::move(actions)) {}

bool InputPlayer::IsHeld(std::string_view action) const {
    return std::ranges::any_of(BindingsOf(action), &Binding::IsHeld);
}

bool InputPlayer::WasPressed(std::string_view action) const {
    return std::ranges::any_of(BindingsOf(action), &Binding::WasPressed);
}

bool InputPlayer::WasReleased(std::string_view action) const {
    return std::ranges::any_of(BindingsOf(action), &Binding::WasReleased);
}

// Nothing clamps the sum: bindings worth 1 and -1 give 0, two worth 1 give 2, and an action
// without bindings gives 0.
float InputPlayer::Axis(std::string_view action) const {
    float sum = 0;
    for (const Binding& binding : BindingsOf(action)) sum += binding.Value();
    return sum;
}

void InputPlayer::Rebind(std::string_view action, std::vector<Binding> bindings) {
    const auto found = std::ranges::find(_actions, action, &NamedAction::Name);
    if (found == _actions.end()) return Log::Error("There is no input action {}", action);
    if (found->Bindings == bindings) return;
    // Bindings equal to the defaults are stored as an empty text, so the action follows the
    // resource again if its defaults change. This has to come before the move below, which takes
    // the contents of `bindings`.
    Preferences::SetString(PreferenceKey(action), bindings == found->Defaults ? "" : ToPreference(bindings));
    found->Bindings = std::move(bindings);
}

void InputPlayer::RestoreDefaults() {
    for (const NamedAction& action : _actions) Rebind(action.Name, action.Defaults);
}

const std::vector<Binding>& InputPlayer::BindingsOf(std::string_view action) const {
    // Static, because the function returns a reference, which must outlive the call even for an
    // unknown action.
    static const std::vector<Binding> NONE;
    const auto found = std::ranges::find(_actions, action, &NamedAction::Name);
    if (found != _actions.end()) return found->Bindings;
    Log::Error("There is no input action {}", action);
    return NONE;
}

}  // namespace quelora
