#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bake/pictures/Bitmap.h"

namespace quelora {

/// Draws on a bitmap, which must outlive it. Positions are pixels from the top left and colours are 0xRRGGBB.
class Painter {
public:
    static constexpr std::uint32_t INK = 0x3b2a26;

    explicit Painter(Bitmap& target);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    const Bitmap& Target() const { return _target; }
    cairo_t* Cairo() const { return _cairo; }

    /// Keeps what is drawn from now on inside the polygon; with no corners, lifts that.
    void ClipTo(const std::vector<Vec2>& corners);
    void Clear(std::uint32_t color);
    /// `placement` takes the picture's own units (y up, from its pivot) to the target's.
    void Draw(const Bitmap& picture, const Affine& placement, float alpha = 1);
    /// Pixel for pixel, with the middle of the picture at `middle`.
    void Paste(const Bitmap& picture, Vec2 middle);
    void Fill(const std::vector<Vec2>& corners, std::uint32_t color, float alpha = 1);
    void Stroke(const std::vector<Vec2>& points, float width, std::uint32_t color, float alpha = 1);
    void Ring(Vec2 center, float radius, float width, std::uint32_t color);
    /// Dark letters with a pale rim, which read on any ground. `middle` is on the baseline.
    void Caption(const std::string& text, Vec2 middle, float size);

private:
    void SetColor(std::uint32_t color, float alpha = 1);
    void Trace(const std::vector<Vec2>& points);

    const Bitmap& _target;
    cairo_t* _cairo;
};

}  // namespace quelora
