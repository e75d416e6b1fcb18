#pragma once

#include <string>

#include "platform/ui/controls/Selectable.h"
#include "platform/ui/controls/TextEditor.h"

namespace quelora {

class Button;
class Label;
struct KeyChord;

/// One line of text that the player edits while it is selected. The keys it uses do not reach the game; Escape gives
/// the selection up, unless the field leaves it to the game.
class InputField : public Selectable, public DragHandler {
public:
    /// Left-aligned, stretched over a parent with a mask; the field slides it to keep the caret in sight.
    Ref<Label> TextLabel;
    /// Shown while the field is empty.
    Ref<SceneObject> Placeholder;
    /// Siblings of the label, which the field places: the caret keeps its width, the highlight lies behind the text.
    Ref<RectTransform> Caret;
    Ref<RectTransform> Highlight;
    /// In UTF-16 code units.
    int CharacterLimit = 200;
    /// Clicked by Enter, after `OnSubmitted`.
    Ref<Button> SubmitButton;
    /// Leaves Escape to the game, for a field in a window that Escape closes: it would take a second press otherwise.
    bool LeavesEscape = false;

    Event<const std::string&> OnValueChanged;
    /// Enter was pressed.
    Event<const std::string&> OnSubmitted;
    /// Enter was pressed, or the field lost the selection after an edit.
    Event<const std::string&> OnEndEdit;

    const std::string& Text() const { return _editor.Text(); }
    /// Raises `OnValueChanged` when the text is new. The limit holds for the player only.
    void SetText(const std::string& text);
    void SetTextSilently(const std::string& text);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDeselect() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    bool ShowsFocus() const override { return IsSelected(); }

private:
    bool IsEditing() const;
    bool TakesPointer() const;
    void TakeKeys();
    /// False for a key that is left to the game.
    bool TakeKey(const KeyChord& chord);
    bool TakeShortcut(const KeyChord& chord);
    void Type(const std::string& text);
    void Erase(std::size_t place);
    void Edited(const std::string& before);
    void Submit();
    std::size_t Neighbour(int direction, bool byWord);
    std::size_t PlaceAt(Vec2 pixel);

    void ShowText();
    std::string Composition() const;
    void ShowCaret(const Rect& caret);
    void ShowHighlight();
    void Place(RectTransform& mark, const Rect& inText) const;
    void SlideToCaret(float caretX);
    void SlideTo(float slide);
    void StopTextEntry();

    TextEditor _editor;
    bool _editedSinceEnd = false;
    Rect _entryArea;
    bool _dragSelects = false;
    float _slide = 0;
    double _blinkStart = 0;
};

}  // namespace quelora
