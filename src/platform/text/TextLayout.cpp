#include "platform/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>

namespace quelora {

namespace {

constexpr const char* FONT_FAMILIES = "Comfortaa,WenQuanYi Micro Hei";
/// In font sizes. It is fixed so that a line with letters from the second font is no taller than the others.
constexpr float LINE_HEIGHT = 1.25f;
/// Comfortaa's letters stand high in their line; this much of the font size brings them to its middle.
constexpr float OPTICAL_DROP = 0.04f;
/// Even Comfortaa's bold is light beside the outlines of the pictures; this much of the font size is added all round.
constexpr float EXTRA_WEIGHT = 0.012f;
constexpr float FIT_TOLERANCE = 0.5f;
/// The largest texture that every graphics card takes.
constexpr float MAX_PICTURE_SIDE = 4096;
/// No window shows more; shaping a longer text from a stranger's map would only stall the game.
constexpr std::size_t MAX_TEXT_BYTES = 20'000;

template <auto Free>
struct Deleter {
    void operator()(auto* object) const { Free(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

int ToPango(float units) {
    return static_cast<int>(std::lround(units * PANGO_SCALE));
}

float FromPango(int pangoUnits) {
    return static_cast<float>(pangoUnits) / PANGO_SCALE;
}

/// Without hinting, so that a text shaped once can be drawn at any scale.
PangoContext* CreateContext() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

PangoContext* Context() {
    static PangoContext* const context = CreateContext();
    return context;
}

/// Gives each run of characters that match a copy of `attribute`, which it takes over.
void MarkRuns(const char* text, PangoAttrList* attributes, gboolean (*matches)(gunichar), PangoAttribute* attribute) {
    const Owned<PangoAttribute, pango_attribute_destroy> owner(attribute);
    for (const char* at = text; *at;) {
        attribute->start_index = static_cast<guint>(at - text);
        const bool isMatch = matches(g_utf8_get_char(at));
        while (*at && static_cast<bool>(matches(g_utf8_get_char(at))) == isMatch) at = g_utf8_next_char(at);
        attribute->end_index = static_cast<guint>(at - text);
        if (isMatch) pango_attr_list_insert(attributes, pango_attribute_copy(attribute));
    }
}

gboolean IsHangul(gunichar character) {
    return g_unichar_get_script(character) == G_UNICODE_SCRIPT_HANGUL;
}

void SetSource(cairo_t* cairo, Color color) {
    // Red and blue change places: Cairo's pixels are BGRA in memory, and this makes them RGBA.
    cairo_set_source_rgba(cairo, color.b, color.g, color.r, color.a);
}

void Stroke(cairo_t* cairo, Color color, float reach) {
    SetSource(cairo, color);
    cairo_set_line_width(cairo, 2 * reach);
    cairo_stroke_preserve(cairo);
}

}  // namespace

struct TextLayout::Shaped {
    Owned<PangoLayout, g_object_unref> Layout{pango_layout_new(Context())};
    PangoRectangle Ink{}, Logical{};

    void Measure() { pango_layout_get_extents(Layout.get(), &Ink, &Logical); }
    const char* Text() const { return pango_layout_get_text(Layout.get()); }
    int Clamp(std::size_t offset) const { return static_cast<int>(std::min(offset, std::strlen(Text()))); }
};

TextLayout::TextLayout(TextRequest request) : _request(std::move(request)), _shaped(std::make_unique<Shaped>()) {
    PangoLayout* layout = _shaped->Layout.get();
    const auto length = static_cast<gssize>(std::min(_request.Text.size(), MAX_TEXT_BYTES));
    const Owned<char, g_free> valid(g_utf8_make_valid(_request.Text.c_str(), length));
    pango_layout_set_text(layout, valid.get(), -1);
    pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_set_alignment(layout, static_cast<PangoAlignment>(static_cast<int>(_request.Alignment) % 3));
    const int width = std::max(ToPango(_request.Box.x + FIT_TOLERANCE / 2), 1);
    if (_request.Wrap) pango_layout_set_width(layout, width);

    ShrinkToFit();
    if (Fits()) {
        BalanceLines();
        return;
    }

    // Breaking inside a word is the last resort, after shrinking.
    _isCut = true;
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (_request.Ellipsis) {
        pango_layout_set_width(layout, width);
        pango_layout_set_height(layout, _request.Wrap ? std::max(ToPango(_request.Box.y), 0) : 0);
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
    _shaped->Measure();
    _overflows = !_request.Ellipsis && !Fits();
}

TextLayout::~TextLayout() = default;

void TextLayout::Shape(float fontSize) {
    _fontSize = fontSize;
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), FONT_FAMILIES);
    pango_font_description_set_weight(font.get(),
                                      _request.Typeface == Font::Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), ToPango(fontSize));
    pango_layout_set_font_description(_shaped->Layout.get(), font.get());

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_line_height_new_absolute(ToPango(fontSize * LINE_HEIGHT)));
    // A ligature would leave no place for the caret between its letters.
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("liga=0"));
    // Unicode lets Korean break between any two syllables, but its readers expect it to break at spaces.
    MarkRuns(_shaped->Text(), attributes.get(), IsHangul, pango_attr_allow_breaks_new(FALSE));
    // The second font has no bold, and one that is made up clogs its dense characters.
    MarkRuns(_shaped->Text(), attributes.get(), g_unichar_iswide, pango_attr_weight_new(PANGO_WEIGHT_NORMAL));
    pango_layout_set_attributes(_shaped->Layout.get(), attributes.get());
    _shaped->Measure();
}

bool TextLayout::Fits() const {
    const Vec2 excess = Size() - _request.Box;
    return _request.Text.empty() || (excess.x <= FIT_TOLERANCE && excess.y <= FIT_TOLERANCE);
}

void TextLayout::ShrinkToFit() {
    Shape(std::max(_request.FontSize, 1.0f));
    if (Fits() || _request.MinFontSize >= _request.FontSize) return;

    // Whole sizes only: each new size is another font to load.
    float good = std::max(std::ceil(_request.MinFontSize), 1.0f);
    float tooLarge = std::ceil(_request.FontSize);
    while (tooLarge - good > 1) {
        const float middle = std::floor((good + tooLarge) / 2);
        Shape(middle);
        (Fits() ? good : tooLarge) = middle;
    }
    if (_fontSize != good) Shape(good);
}

void TextLayout::BalanceLines() {
    const int lines = LineCount();
    const bool isCentred = AlignmentFactors(_request.Alignment).x == 0.5f;
    if (!_request.Wrap || !isCentred || lines < 2) return;

    PangoLayout* layout = _shaped->Layout.get();
    int wideEnough = pango_layout_get_width(layout);
    int tooNarrow = wideEnough / 2;
    while (wideEnough - tooNarrow > ToPango(_fontSize)) {
        const int middle = (wideEnough + tooNarrow) / 2;
        pango_layout_set_width(layout, middle);
        (LineCount() == lines ? wideEnough : tooNarrow) = middle;
    }
    pango_layout_set_width(layout, wideEnough);
    _shaped->Measure();
}

Vec2 TextLayout::Size() const {
    return {FromPango(_shaped->Logical.width), FromPango(_shaped->Logical.height)};
}

int TextLayout::LineCount() const {
    return pango_layout_get_line_count(_shaped->Layout.get());
}

bool TextLayout::HasMissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(_shaped->Layout.get()) > 0;
}

Vec2 TextLayout::Corner() const {
    const Vec2 inset = (_request.Box - Size()) * AlignmentFactors(_request.Alignment);
    return {inset.x - FromPango(_shaped->Logical.x), _request.Box.y - inset.y + FromPango(_shaped->Logical.y)};
}

Rect TextLayout::ToBox(int x, int y, int width, int height) const {
    const Vec2 topLeft = Corner() + Vec2(FromPango(x), -FromPango(y));
    return {topLeft - Vec2(0, FromPango(height)), topLeft + Vec2(FromPango(width), 0)};
}

Rect TextLayout::CaretAt(std::size_t offset) const {
    PangoRectangle caret;
    pango_layout_get_cursor_pos(_shaped->Layout.get(), _shaped->Clamp(offset), &caret, nullptr);
    const int lineHeight = ToPango(_fontSize * LINE_HEIGHT);
    return ToBox(caret.x, caret.y + (caret.height - lineHeight) / 2, 0, lineHeight);
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
    const Vec2 fromCorner = point - Corner();
    int index = 0;
    int trailing = 0;
    pango_layout_xy_to_index(_shaped->Layout.get(), ToPango(fromCorner.x), ToPango(-fromCorner.y), &index, &trailing);
    const char* text = _shaped->Text();
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text + index, trailing) - text);
}

std::size_t TextLayout::Step(std::size_t offset, int direction) const {
    const char* text = _shaped->Text();
    int count = 0;
    const PangoLogAttr* places = pango_layout_get_log_attrs_readonly(_shaped->Layout.get(), &count);
    glong place = g_utf8_pointer_to_offset(text, text + _shaped->Clamp(offset));
    while (place + direction >= 0 && place + direction < count) {
        place += direction;
        if (places[place].is_cursor_position) break;
    }
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text, place) - text);
}

TextPicture TextLayout::Rasterise(float pixelsPerUnit, const TextPaint& paint) const {
    const PangoRectangle& ink = _shaped->Ink;
    if (ink.width <= 0 || ink.height <= 0 || !(pixelsPerUnit > 0)) return {};

    // The first baseline is put on a whole pixel, which keeps small letters sharp.
    const float baseline = FromPango(pango_layout_get_baseline(_shaped->Layout.get()));
    const float weight = _request.Typeface == Font::Bold ? _fontSize * EXTRA_WEIGHT : 0;
    const float spread = weight + paint.OutlineWidth;
    const Vec2 inkMin(FromPango(ink.x) - spread, FromPango(ink.y) - baseline - spread);
    const Vec2 inkSize = Vec2(FromPango(ink.width), FromPango(ink.height)) + 2 * spread;
    constexpr float CLEAR_EDGE = 2;
    const float scale = std::min(pixelsPerUnit, (MAX_PICTURE_SIDE - 4 * CLEAR_EDGE) / std::max(inkSize.x, inkSize.y));
    const Vec2 first = glm::floor(inkMin * scale) - CLEAR_EDGE;
    const Vec2 size = glm::ceil((inkMin + inkSize) * scale) + CLEAR_EDGE - first;

    TextPicture picture;
    picture.Width = static_cast<int>(size.x);
    picture.Height = static_cast<int>(size.y);
    const int stride = 4 * picture.Width;
    picture.Pixels.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(picture.Height));
    const Vec2 topLeft = Corner() + Vec2(first.x / scale, -first.y / scale - baseline - _fontSize * OPTICAL_DROP);
    picture.Area = {topLeft - Vec2(0, size.y / scale), topLeft + Vec2(size.x / scale, 0)};

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        picture.Pixels.data(), CAIRO_FORMAT_ARGB32, picture.Width, picture.Height, stride));
    const Owned<cairo_t, cairo_destroy> owner(cairo_create(surface.get()));
    cairo_t* cairo = owner.get();
    cairo_translate(cairo, -first.x, -first.y);
    cairo_scale(cairo, scale, scale);
    cairo_translate(cairo, 0, -baseline);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    pango_cairo_layout_path(cairo, _shaped->Layout.get());
    if (paint.OutlineWidth > 0) Stroke(cairo, paint.Outline, spread);
    Stroke(cairo, paint.Face, weight);
    // Filling the outlines, because showing the text would snap each letter to a pixel and spoil its spacing.
    cairo_fill(cairo);
    cairo_surface_flush(surface.get());
    return picture;
}

}  // namespace quelora
