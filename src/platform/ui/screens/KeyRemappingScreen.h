#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input/Key.h"
#include "platform/scene/Component.h"

namespace quelora {

class Button;

/// Lists every action that a key works, with a button for each of its keys. After a click on one, the next key that is
/// pressed takes its place and is stored at once.
class KeyRemappingScreen : public Component {
public:
    /// The pattern of a row, switched off, with a localised "Name" and a "Keys/Key" button. Its copies go beside it.
    Ref<SceneObject> Row;
    Ref<Button> DefaultsButton;
    /// An action's term is this and its name.
    std::string ActionTerms;
    /// What a button says while it waits for its key.
    std::string ListeningTerm;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void StopListening();

private:
    /// One key of one action, by their places in the player's lists.
    struct Slot {
        std::size_t Action, Binding;
        Ref<Button> Control;
    };

    void AddRow(std::size_t action);
    void Listen(std::size_t slot);
    void TakeKeys();
    void Assign(const Slot& slot, KeyChord chord);
    void RestoreDefaults();
    void ListActions();
    void ShowKeys();

    std::vector<Ref<SceneObject>> _rows;
    std::vector<Slot> _slots;
    std::optional<std::size_t> _listening;
};

}  // namespace quelora
