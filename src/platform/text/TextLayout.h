#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace quelora {

/// Both are Comfortaa, with WenQuanYi Micro Hei behind it for the scripts that it lacks.
enum class Font { Bold, Regular };
constexpr auto EnumNames(Font) {
    return std::array{"Bold", "Regular"};
}

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
constexpr auto EnumNames(TextAlignment) {
    return std::array{"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};
}

/// The share of the spare room that lies to the left of what is aligned, and above it.
inline Vec2 AlignmentFactors(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) * 0.5f;
}

/// Everything that decides where the letters of a text stand.
struct TextRequest {
    /// Shown as it is, never read as markup.
    std::string Text;
    Font Typeface = Font::Bold;
    float FontSize = 24;
    /// Text that does not fit its box shrinks, down to this size.
    float MinFontSize = 24;
    TextAlignment Alignment = TextAlignment::TopLeft;
    bool Wrap = false;
    /// Cuts what still does not fit, and ends it with an ellipsis.
    bool Ellipsis = false;
    Vec2 Box{0};

    bool operator==(const TextRequest&) const = default;
};

struct TextPaint {
    Color Face;
    Color Outline;
    float OutlineWidth = 0;

    bool operator==(const TextPaint&) const = default;
};

/// A picture of a text: rows of premultiplied RGBA from the top.
struct TextPicture {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Pixels;
    /// Where the picture lies in the text's box.
    Rect Area;
};

/// A text shaped into a box. Lengths are in the box's units, from its bottom left corner with y up; a place in the
/// text is a byte offset. Letters stand in the same places at every screen density.
class TextLayout {
public:
    explicit TextLayout(TextRequest request);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    const TextRequest& Request() const { return _request; }
    /// The font size after shrinking.
    float FontSize() const { return _fontSize; }
    /// The room that the lines take.
    Vec2 Size() const;
    int LineCount() const;
    /// Even the smallest size does not fit the box, and no ellipsis was asked for.
    bool Overflows() const { return _overflows; }
    /// Even the smallest size would not fit whole, so a word is broken in two or the end is cut off.
    bool IsCut() const { return _isCut; }
    /// Some character is in none of the fonts.
    bool HasMissingGlyphs() const;

    /// The caret before the character at `offset`: no width, and the height of its line.
    Rect CaretAt(std::size_t offset) const;
    /// The caret position nearest to `point`.
    std::size_t OffsetAt(Vec2 point) const;
    /// The next caret position after (`direction` 1) or before (-1) `offset`. A letter and its accents are one step.
    std::size_t Step(std::size_t offset, int direction) const;

    TextPicture Rasterise(float pixelsPerUnit, const TextPaint& paint) const;

private:
    struct Shaped;

    void Shape(float fontSize);
    bool Fits() const;
    void ShrinkToFit();
    /// Narrows centred text as far as it keeps its number of lines, so that no word is left alone on the last.
    void BalanceLines();
    /// Where the top left corner of the shaped lines lies in the box.
    Vec2 Corner() const;
    Rect ToBox(int x, int y, int width, int height) const;

    TextRequest _request;
    std::unique_ptr<Shaped> _shaped;
    float _fontSize = 0;
    bool _overflows = false;
    bool _isCut = false;
};

}  // namespace quelora
