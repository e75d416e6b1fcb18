// What an `InputField` shows: its text, the caret, the selection and what an input method is composing.

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Time.h"
#include "platform/device/TextEntry.h"
#include "platform/input/Input.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

namespace {

// One full cycle of the caret in seconds: it shows for the first 0.53 and hides for the rest.
constexpr double BLINK_PERIOD = 1.06;
/// Keeps the whole caret inside the mask at the right end.
constexpr float CARET_ROOM = 4;
constexpr float UNDERLINE_THICKNESS = 3;

/// The field that the system takes text for; only that one may tell it to stop.
Ref<InputField>& textTaker = RunState<Ref<InputField>>();

}  // namespace

std::string InputField::Composition() const {
    // What is being composed belongs to the selected field, so the others add nothing to their
    // text.
    return IsSelected() ? Input::Composition() : "";
}

void InputField::ShowText() {
    if (!TextLabel) return;
    // The composition is spliced into the label alone, and the field's own text stays as it was.
    // Label offsets behind the caret are therefore larger by the composition's length.
    TextLabel->Text = std::string(Text()).insert(_editor.Caret(), Composition());
    if (Placeholder) Placeholder->SetActive(TextLabel->Text.empty());
}

void InputField::OnFrame() {
    Selectable::OnFrame();
    if (!TextLabel) return;
    ShowText();
    const bool isEditing = IsEditing();
    if (Caret) Caret->Object().SetActive(isEditing);
    if (Highlight) Highlight->Object().SetActive(isEditing && (_editor.HasSelection() || !Composition().empty()));
    if (!isEditing) {
        SlideTo(0);
        return StopTextEntry();
    }

    // The caret stands behind what is being composed: with "abcd", the caret at 2 and "xy"
    // composed, the label reads "abxycd" and the caret is drawn at 4.
    const Rect caret = TextLabel->Shaped().CaretAt(_editor.Caret() + Composition().size());
    SlideToCaret(caret.Min.x);
    ShowCaret(caret);
    ShowHighlight();
}

// Expects the label's text to be up to date, since it measures where that text ends.
void InputField::SlideToCaret(float caretX) {
    const float room = std::max(TextLabel->GetRect()->Size().x - CARET_ROOM, 0.0f);
    const float textEnd = TextLabel->Shaped().CaretAt(TextLabel->Text.size()).Min.x;
    const float farthest = std::max(textEnd - room, 0.0f);
    // The inner clamp moves the slide no more than the caret needs, the outer one leaves no gap
    // behind the text. With a room of 100, the caret at 130 and the text ending at 150, a slide of
    // 0 becomes 30; the farthest would be 50.
    SlideTo(std::clamp(std::clamp(_slide, caretX - room, caretX), 0.0f, farthest));
}

void InputField::SlideTo(float slide) {
    // Shifts by the difference, so the label keeps the place its layout gave it: going from 10 to
    // 30 moves it 20 to the left.
    TextLabel->GetRect()->AnchoredPosition.x -= slide - std::exchange(_slide, slide);
}

void InputField::Place(RectTransform& mark, const Rect& inText) const {
    // With anchors and pivot at zero, the position set below is that of the mark's lower left
    // corner.
    mark.AnchorMin = mark.AnchorMax = mark.Pivot = Vec2(0);
    mark.SetSize(inText.Size());
    mark.Object().SetPosition(TextLabel->Object().LocalToWorld() *
                              (TextLabel->GetRect()->LocalRect().Min + inText.Min));
}

void InputField::ShowCaret(const Rect& caret) {
    // Must come before `textTaker` is set below: a field that has just begun to take text starts
    // with a visible caret.
    if (textTaker.Get() != this) _blinkStart = Time::Now();
    if (Caret) {
        Place(*Caret, {{0, caret.Min.y}, {Caret->Size().x, caret.Max.y}});
        Caret->AnchoredPosition.x += caret.Min.x;
        Caret->Object().Visible = std::fmod(Time::Now() - _blinkStart, BLINK_PERIOD) < BLINK_PERIOD / 2;
    }
    const Rect area = (Caret ? *Caret : *GetRect()).WorldRect();
    // This runs on each frame of editing, so the system is told again only when the field or the
    // caret's area has changed.
    if (textTaker.Get() != this || area != _entryArea) TextEntry::Start(area);
    textTaker = this;
    _entryArea = area;
}

void InputField::ShowHighlight() {
    if (!Highlight) return;
    const std::size_t composing = Composition().size();
    // One mark serves two purposes, and composing comes first: it is then a thin line under the
    // composed text instead of a box over the selection.
    const std::size_t from = composing > 0 ? _editor.Caret() : _editor.SelectionStart();
    const std::size_t to = composing > 0 ? from + composing : _editor.SelectionEnd();
    Rect area = TextLabel->Shaped().CaretAt(from).Union(TextLabel->Shaped().CaretAt(to));
    if (composing > 0) area.Max.y = area.Min.y + UNDERLINE_THICKNESS;
    Place(*Highlight, area);
}

void InputField::StopTextEntry() {
    // Fields that are not being edited come here on each frame too; without this check they would
    // end the entry of the one that is.
    if (textTaker.Get() != this) return;
    textTaker = nullptr;
    TextEntry::Stop();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    StopTextEntry();
}

}  // namespace quelora
