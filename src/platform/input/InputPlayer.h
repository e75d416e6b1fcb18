#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/input/Binding.h"

namespace quelora {

/// The player's keyboard, mouse and first gamepad behind named actions. The bindings are the resource
/// `Input/Actions`, with the player's own changes, which are kept in the preferences, laid over it.
class InputPlayer : public Referable {
public:
    struct NamedAction {
        std::string Name;
        std::vector<Binding> Bindings;
        std::vector<Binding> Defaults;
    };

    /// The one player; its bindings are read on first use.
    static InputPlayer& Get();
    explicit InputPlayer(std::vector<NamedAction> actions);

    bool IsHeld(std::string_view action) const;
    /// Whether the action went down in this frame.
    bool WasPressed(std::string_view action) const;
    bool WasReleased(std::string_view action) const;
    /// The sum of the action's bindings; keys count fully at once, so this is also the raw value.
    float Axis(std::string_view action) const;

    /// In the order of the resource.
    const std::vector<NamedAction>& Actions() const { return _actions; }
    /// Replaces an action's bindings, for this run and the next.
    void Rebind(std::string_view action, std::vector<Binding> bindings);
    void RestoreDefaults();

private:
    const std::vector<Binding>& BindingsOf(std::string_view action) const;

    std::vector<NamedAction> _actions;
};

}  // namespace quelora
