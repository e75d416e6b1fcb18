#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace quelora {

/// One line of text with a caret and a selection, and the edits that a player can make to it. Places are byte offsets.
class TextEditor {
public:
    const std::string& Text() const { return _text; }
    std::size_t Caret() const { return _caret; }
    std::size_t SelectionStart() const { return std::min(_anchor, _caret); }
    std::size_t SelectionEnd() const { return std::max(_anchor, _caret); }
    bool HasSelection() const { return _anchor != _caret; }
    std::string SelectedText() const;

    /// Puts `text` in place of the selection: line breaks become spaces, and what would take the whole past `limit`
    /// UTF-16 code units is left out.
    void Insert(std::string_view text, std::size_t limit);
    /// Removes the selection, or else what lies between the caret and `place`.
    void EraseTo(std::size_t place);

    void MoveCaret(std::size_t place, bool extendSelection);
    void SelectAll();
    void SelectWordAt(std::size_t place);
    /// The start of the word before the caret (`direction` -1), or the end of the word after it (1).
    std::size_t WordEdge(int direction) const;

private:
    std::string _text;
    std::size_t _anchor = 0;
    std::size_t _caret = 0;
};

}  // namespace quelora
