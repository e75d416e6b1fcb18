/*
 * Edits one line of text from keys, clipboard and pointer. `TakeKeys` runs on `KeysArrived`, types
 * plain text and passes other keys to `TakeKey`, consuming those the field uses. The player's
 * changes go through `Type` or `Erase` into `_editor`, after which `Edited` refreshes the label
 * and raises `OnValueChanged`. `_editedSinceEnd` remembers such a change until Enter or the loss
 * of the selection ends it with `OnEndEdit`. The pointer methods turn a pixel into a text offset
 * for the caret.
 */
#include "platform/ui/controls/InputField.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/base/Time.h"
#include "platform/device/Clipboard.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

REGISTER_COMPONENT(InputField);

namespace {

bool IsShortcut(const KeyChord& chord) {
    // Ctrl with Alt is how some layouts type their third character.
    return chord.With.Ctrl && !chord.With.Alt;
}

// Such a key is consumed although it inserts nothing itself: the text comes in a keystroke whose
// key is `Key::None`. The ranges rely on the order of `Key`.
bool TypesACharacter(Key key) {
    return (key >= Key::A && key <= Key::Digit9) || (key >= Key::Plus && key <= Key::Period) || key == Key::Space;
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("TextLabel", TextLabel)("Placeholder", Placeholder)("Caret", Caret)("Highlight", Highlight);
    fields("CharacterLimit", CharacterLimit)("SubmitButton", SubmitButton)("LeavesEscape", LeavesEscape);
}

void InputField::OnCreate() {
    Selectable::OnCreate();
    if (!TextLabel) return;
    TextLabel->Wrap = TextLabel->ShrinkToFit = TextLabel->Ellipsis = false;
    TextLabel->Alignment = TextAlignment::Left;
    SetTextSilently(TextLabel->Text);
    EventSystem::KeysArrived().Subscribe(this, &InputField::TakeKeys);
}

void InputField::SetText(const std::string& text) {
    const std::string before = Text();
    SetTextSilently(text);
    if (Text() != before) OnValueChanged.Raise(std::string(Text()));
}

void InputField::SetTextSilently(const std::string& text) {
    if (text != Text()) {
        _editor.SelectAll();
        _editor.Insert(text, std::numeric_limits<std::size_t>::max());
    }
    ShowText();
}

bool InputField::IsEditing() const {
    return TextLabel && IsSelected() && IsUsable() && !IsBlocked();
}

void InputField::TakeKeys() {
    const std::vector<Keystroke> keystrokes = Input::Keystrokes();
    for (const Keystroke& stroke : keystrokes) {
        // Asked again for each keystroke, since an earlier one may have given up the selection;
        // the rest then stay unconsumed.
        if (!IsEditing()) return;
        _blinkStart = Time::Now();
        const Key key = stroke.Chord.Main;
        // While an input method is composing, the keys are its own. A held Enter submits only once.
        const bool isSpent = !Input::Composition().empty() || (stroke.IsRepeat && key == Key::Enter);
        if (key == Key::None) {
            Type(stroke.Text);
        } else if (isSpent || TakeKey(stroke.Chord)) {
            Input::Consume(key);
        }
    }
}

bool InputField::TakeKey(const KeyChord& chord) {
    const bool byWord = chord.With.Ctrl;
    const bool extend = chord.With.Shift;
    // With offsets 1 to 4 selected, plain Left goes to 1 and plain Right to 4, not a step beyond.
    // With Shift or Ctrl the caret moves on from where it is.
    const bool collapses = _editor.HasSelection() && !extend && !byWord;
    switch (chord.Main) {
        case Key::Left: _editor.MoveCaret(collapses ? _editor.SelectionStart() : Neighbour(-1, byWord), extend); break;
        case Key::Right: _editor.MoveCaret(collapses ? _editor.SelectionEnd() : Neighbour(1, byWord), extend); break;
        case Key::Home: _editor.MoveCaret(0, extend); break;
        case Key::End: _editor.MoveCaret(Text().size(), extend); break;
        case Key::Backspace: Erase(Neighbour(-1, byWord)); break;
        case Key::Delete: Erase(Neighbour(1, byWord)); break;
        case Key::Enter: Submit(); break;
        case Key::Escape:
            if (LeavesEscape) return false;
            EventSystem::SetSelected(nullptr);
            break;
        // Ctrl+B is no shortcut here and is left to the game, while a plain B is consumed.
        default: return IsShortcut(chord) ? TakeShortcut(chord) : TypesACharacter(chord.Main);
    }
    return true;
}

bool InputField::TakeShortcut(const KeyChord& chord) {
    switch (chord.Main) {
        case Key::A: _editor.SelectAll(); return true;
        case Key::V: Type(Clipboard::Text()); return true;
        case Key::C:
        case Key::X:
            if (_editor.HasSelection()) Clipboard::SetText(_editor.SelectedText());
            if (chord.Main == Key::X) Erase(_editor.Caret());
            return true;
        default: return false;
    }
}

void InputField::Type(const std::string& text) {
    if (text.empty()) return;
    const std::string before = Text();
    // A negative limit would become a huge unsigned number, and so no limit at all; it counts as 0
    // instead.
    _editor.Insert(text, static_cast<std::size_t>(std::max(CharacterLimit, 0)));
    Edited(before);
}

void InputField::Erase(std::size_t place) {
    const std::string before = Text();
    _editor.EraseTo(place);
    Edited(before);
}

void InputField::Edited(const std::string& before) {
    ShowText();
    if (Text() == before) return;
    // Set before the event, so that a handler that takes the selection away still causes
    // `OnEndEdit`.
    _editedSinceEnd = true;
    // A copy, because a handler may set the text.
    OnValueChanged.Raise(std::string(Text()));
}

void InputField::Submit() {
    // A copy, so that both events carry the same text even if a handler changes the field.
    const std::string text = Text();
    // Cleared before the events, or a handler that drops the selection would make `OnDeselect`
    // raise `OnEndEdit` a second time.
    _editedSinceEnd = false;
    OnEndEdit.Raise(text);
    OnSubmitted.Raise(text);
    if (SubmitButton) SubmitButton->OnSubmit();
}

void InputField::OnDeselect() {
    _editor.MoveCaret(Text().size(), false);
    if (std::exchange(_editedSinceEnd, false)) OnEndEdit.Raise(std::string(Text()));
}

std::size_t InputField::Neighbour(int direction, bool byWord) {
    // A step is measured on the label's shaped text, which has to match the editor's for the
    // caret's offset to mean anything there.
    ShowText();
    return byWord ? _editor.WordEdge(direction) : TextLabel->Shaped().Step(_editor.Caret(), direction);
}

std::size_t InputField::PlaceAt(Vec2 pixel) {
    const Rect box = TextLabel->GetRect()->LocalRect();
    const Vec2 point = TextLabel->Object().LocalToWorld().Inverse() * pixel - box.Min;
    // Only the horizontal place counts: the height is fixed at the middle, so a drag above or
    // below the line still finds its offset.
    return TextLabel->Shaped().OffsetAt({point.x, box.Height() / 2});
}

bool InputField::TakesPointer() const {
    // The label then shows more than the text, so places in it are not places in the text.
    return IsEditing() && Input::Composition().empty();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!TakesPointer()) return;
    _blinkStart = Time::Now();
    // After a double or triple click a drag must not move the caret, which would undo the
    // selection just made.
    _dragSelects = event.ClickCount == 1;
    if (event.ClickCount == 1) {
        _editor.MoveCaret(PlaceAt(event.Position), Input::HeldModifiers().Shift);
    } else if (event.ClickCount == 2) {
        _editor.SelectWordAt(PlaceAt(event.Position));
    } else {
        _editor.SelectAll();
    }
}

void InputField::OnDrag(const PointerEvent& event) {
    if (_dragSelects && TakesPointer()) _editor.MoveCaret(PlaceAt(event.Position), true);
}

}  // namespace quelora
