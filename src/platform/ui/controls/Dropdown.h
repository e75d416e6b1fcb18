#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls/Selectable.h"

namespace quelora {

class Button;
class Label;

/// One choice out of a list that opens above everything else. Its template field `Options` gives the first entries.
class Dropdown : public Selectable, public ClickHandler, public SubmitHandler {
public:
    Ref<Label> Caption;
    /// A child that is switched off and has a `ScrollView`; each opening shows a copy, as wide as the control and at
    /// most as high as this. Its content lays itself out and holds one `Button`, the pattern of an entry, with a
    /// `Label` somewhere below it and a child "Checkmark".
    Ref<SceneObject> List;
    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    /// Replaces the entries and chooses the first, silently.
    void SetOptions(std::vector<std::string> options);

    int Value() const { return _value; }
    /// Held within the list. Raises `OnValueChanged` when the value is new.
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return static_cast<bool>(_popup); }
    void Show();
    void Hide();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

private:
    void CreateBlocker();
    std::vector<Button*> CreateEntries(RectTransform& content);
    void PlaceList();
    void TakeEscape();
    void Close();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<SceneObject> _popup;
    Ref<RectTransform> _openList;
};

}  // namespace quelora
