/*
 * Draws on the pixels of a bitmap through a Cairo context. The shapes share the context's current
 * path: `Trace` adds points to it, and a fill or stroke uses it up. `Fill` and `Stroke` with no
 * points therefore paint whatever path is already there, which is how `Ring` and `Caption` work.
 */
#include "bake/pictures/Painter.h"

#include <memory>
#include <numbers>

namespace quelora {
namespace {

constexpr std::uint32_t CAPTION_RIM = 0xfff8e6;
// Centred on the outline of the letters, so 1.5 pixels show outside them.
constexpr float CAPTION_RIM_WIDTH = 3;

// The surface borrows the pixels and does not copy them, so the bitmap must neither go away nor be
// resized while the surface is drawn on or read.
auto SurfaceOn(const Bitmap& bitmap) {
    // Cairo has no read-only surfaces; it does not write to one that is only a source.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.Pixels.data()));
    const int stride = bitmap.Width * int(sizeof(std::uint32_t));
    return std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.Width, bitmap.Height, stride),
        cairo_surface_destroy);
}

// Flips y, since units go up and pixels down. With density 100 and pivot (50, 80), the point (0.2,
// 0.3) lands on (70, 50).
Affine UnitsToPixels(const Bitmap& bitmap) {
    return {{bitmap.Density, 0}, {0, -bitmap.Density}, bitmap.Pivot};
}

}  // namespace

// The context takes its own reference to the surface, so the temporary pointer may let go of it
// here.
Painter::Painter(Bitmap& target) : _target(target), _cairo(cairo_create(SurfaceOn(target).get())) {
    cairo_set_line_join(_cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(_cairo, CAIRO_LINE_CAP_ROUND);
}

Painter::~Painter() {
    cairo_destroy(_cairo);
}

void Painter::ClipTo(const std::vector<Vec2>& corners) {
    // Cairo can only narrow a clip, so the old one has to go before a new one is set.
    cairo_reset_clip(_cairo);
    Trace(corners);
    if (!corners.empty()) cairo_clip(_cairo);
}

void Painter::Clear(std::uint32_t color) {
    SetColor(color);
    cairo_paint(_cairo);
}

void Painter::Draw(const Bitmap& picture, const Affine& placement, float alpha) {
    // Read from the right: pixels of the picture to its units, those to the target's units, and
    // those to the target's pixels.
    const Affine m = UnitsToPixels(_target) * placement * UnitsToPixels(picture).Inverse();
    // A flattened matrix would put the context into an error state for good.
    if (picture.IsEmpty() || m.X.x * m.Y.y == m.X.y * m.Y.x) return;
    const cairo_matrix_t matrix{m.X.x, m.X.y, m.Y.x, m.Y.y, m.Origin.x, m.Origin.y};
    // Saving and restoring keeps the matrix and the source out of later calls.
    cairo_save(_cairo);
    cairo_transform(_cairo, &matrix);
    cairo_set_source_surface(_cairo, SurfaceOn(picture).get(), 0, 0);
    cairo_paint_with_alpha(_cairo, alpha);
    cairo_restore(_cairo);
}

void Painter::Paste(const Bitmap& picture, Vec2 middle) {
    // A whole corner avoids blurring: a picture 5 wide with its middle at 10 starts at 10 - 2 = 8.
    const glm::ivec2 corner = glm::ivec2(middle) - glm::ivec2(picture.Width, picture.Height) / 2;
    cairo_set_source_surface(_cairo, SurfaceOn(picture).get(), corner.x, corner.y);
    cairo_paint(_cairo);
}

void Painter::Fill(const std::vector<Vec2>& corners, std::uint32_t color, float alpha) {
    Trace(corners);
    SetColor(color, alpha);
    cairo_fill(_cairo);
}

void Painter::Stroke(const std::vector<Vec2>& points, float width, std::uint32_t color, float alpha) {
    Trace(points);
    SetColor(color, alpha);
    cairo_set_line_width(_cairo, width);
    cairo_stroke(_cairo);
}

void Painter::Ring(Vec2 center, float radius, float width, std::uint32_t color) {
    // The band lies on both sides of the radius: radius 20 and width 4 cover 18 to 22.
    cairo_arc(_cairo, center.x, center.y, radius, 0, 2 * std::numbers::pi);
    Stroke({}, width, color);
}

void Painter::Caption(const std::string& text, Vec2 middle, float size) {
    cairo_select_font_face(_cairo, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(_cairo, size);
    cairo_text_extents_t extents;
    cairo_text_extents(_cairo, text.c_str(), &extents);
    const auto traceLetters = [&] {
        cairo_move_to(_cairo, middle.x - extents.x_advance / 2, middle.y);
        cairo_text_path(_cairo, text.c_str());
    };
    traceLetters();
    Stroke({}, CAPTION_RIM_WIDTH, CAPTION_RIM);
    // The stroke has used up the path, so the letters are traced again. Filling them last covers
    // the inner half of the rim.
    traceLetters();
    Fill({}, INK);
}

void Painter::SetColor(std::uint32_t color, float alpha) {
    // Cairo wants channels from 0 to 1 and multiplies by the alpha itself.
    const auto channel = [color](int shift) { return (color >> shift & 0xff) / 255.0; };
    cairo_set_source_rgba(_cairo, channel(16), channel(8), channel(0), alpha);
}

void Painter::Trace(const std::vector<Vec2>& points) {
    // Without a current point, the first `cairo_line_to` acts as a move. The path is left open,
    // which a fill or a clip closes by itself and a stroke does not.
    for (const Vec2 point : points) cairo_line_to(_cairo, point.x, point.y);
}

}  // namespace quelora
