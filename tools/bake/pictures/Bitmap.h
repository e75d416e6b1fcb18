#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace quelora {

/// A picture in memory, in Cairo's format: rows from the top, ARGB with premultiplied alpha.
struct Bitmap {
    int Width = 0, Height = 0;
    /// Where the drawing's origin lies, in pixels from the top left; it may be outside.
    Vec2 Pivot{0};
    /// Pixels to a unit of the world, or of the canvas.
    float Density = 1;
    std::vector<std::uint32_t> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : Width(width), Height(height), Pixels(std::size_t(width) * height) {}

    std::uint32_t& At(int x, int y) { return Pixels[std::size_t(y) * Width + x]; }
    std::uint32_t At(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }
    /// From 0 to 255; 0 outside the picture.
    int AlphaAt(int x, int y) const { return x < 0 || y < 0 || x >= Width || y >= Height ? 0 : At(x, y) >> 24; }
    bool IsEmpty() const { return Pixels.empty(); }

    /// The point of the world, y up and relative to the pivot, that a position in pixels shows; and the way back.
    Vec2 ToUnits(Vec2 pixel) const { return Vec2(pixel.x - Pivot.x, Pivot.y - pixel.y) / Density; }
    Vec2 ToPixels(Vec2 point) const { return Pivot + Vec2(point.x, -point.y) * Density; }
    Rect BoundsInUnits() const { return {ToUnits({0, Height}), ToUnits({Width, 0})}; }

    /// Only what is drawn, with `margin` clear pixels around it. Empty if nothing is drawn.
    Bitmap Trimmed(int margin) const;
    /// A PNG file that holds the pixels as they are, still premultiplied.
    std::string ToPng() const;
};

}  // namespace quelora
