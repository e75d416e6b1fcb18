/*
 * Edits a line of text through two byte offsets: the anchor, where a selection began, and the
 * caret, which moves. They are equal when nothing is selected. `Insert` starts with `EraseTo`, and
 * both finish in `MoveCaret`, which holds the caret within the text and drops the selection.
 * Nothing here moves a place to a character's edge, so callers must pass offsets that lie between
 * characters.
 */
#include "platform/ui/controls/TextEditor.h"

#include "platform/text/Unicode.h"

namespace quelora {

namespace {

/// Without line breaks and other control characters, which pasted text may bring.
std::string OneLine(std::string_view text) {
    constexpr char32_t DELETE_CHARACTER = 0x7f, LAST_CONTROL = 0x9f;
    constexpr char32_t LINE_SEPARATOR = 0x2028, PARAGRAPH_SEPARATOR = 0x2029;
    std::u32string line;
    for (const char32_t c : Unicode::Decode(text)) {
        const bool isControl = c < U' ' || (c >= DELETE_CHARACTER && c <= LAST_CONTROL);
        const bool isBreak = c == U'\n' || c == U'\t' || c == LINE_SEPARATOR || c == PARAGRAPH_SEPARATOR;
        // A tab and a line feed are control characters too, so the break has to win. A carriage
        // return is dropped, which turns "a\r\nb" into "a b".
        if (isBreak || !isControl) line += isBreak ? U' ' : c;
    }
    return Unicode::Encode(line);
}

}  // namespace

std::string TextEditor::SelectedText() const {
    return _text.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void TextEditor::Insert(std::string_view text, std::size_t limit) {
    // Removes the selection, if there is one, before the room is measured, so that its length is
    // free for the new text. Without a selection the range is empty.
    EraseTo(_caret);
    // The inner minimum keeps the unsigned subtraction from wrapping: a limit of 10 and a length
    // of 12 leave 0.
    const std::size_t room = limit - std::min(limit, Unicode::Utf16Length(_text));
    const std::string taken = Unicode::Truncate(OneLine(text), room);
    _text.insert(_caret, taken);
    MoveCaret(_caret + taken.size(), false);
}

void TextEditor::EraseTo(std::size_t place) {
    // Turns the stretch up to `place` into a selection, on whichever side it lies, so that one
    // erase serves both cases.
    if (!HasSelection()) MoveCaret(place, true);
    const std::size_t start = SelectionStart();
    _text.erase(start, SelectionEnd() - start);
    MoveCaret(start, false);
}

void TextEditor::MoveCaret(std::size_t place, bool extendSelection) {
    _caret = std::min(place, _text.size());
    if (!extendSelection) _anchor = _caret;
}

void TextEditor::SelectAll() {
    _anchor = 0;
    _caret = _text.size();
}

void TextEditor::SelectWordAt(std::size_t place) {
    MoveCaret(place, false);
    for (const std::string_view word : Unicode::Words(_text)) {
        const auto start = static_cast<std::size_t>(word.data() - _text.data());
        // Both ends of a word count as inside it. Where two words touch, the later one wins,
        // because the loop goes on.
        if (place < start || place > start + word.size()) continue;
        _anchor = start;
        _caret = start + word.size();
    }
}

std::size_t TextEditor::WordEdge(int direction) const {
    std::size_t lastStart = 0;
    for (const std::string_view word : Unicode::Words(_text)) {
        const auto start = static_cast<std::size_t>(word.data() - _text.data());
        // In "one two" with the caret at 5, direction 1 gives 7 and -1 gives 4.
        if (direction > 0 && start + word.size() > _caret) return start + word.size();
        if (start < _caret) lastStart = start;
    }
    return direction > 0 ? _text.size() : lastStart;
}

}  // namespace quelora
