/*
 * Shapes and paints text lazily. Using the text builds a request from the fields and compares it
 * with the one the kept layout came from, so a field set directly is noticed at the next use. A
 * new layout drops the painting, and drawing paints again when there is none or when its paint or
 * density no longer suits. Measuring goes its own way, through throwaway layouts whose lengths are
 * kept for each axis.
 */
#include "platform/ui/graphics/Label.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "platform/base/Time.h"
#include "platform/render/SpriteBatch.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"

namespace quelora {

REGISTER_COMPONENT(Label);

namespace {

constexpr float DEFAULT_SHRINK_LIMIT = 2.0f / 3;
constexpr float UNLIMITED = 100'000;
/// While a label grows or shrinks, its picture is stretched this far before it is painted again.
constexpr float MAX_STRETCH = 1.3f;
/// Sizes worked out from anchors wobble in their last digits as a label moves, which must not count as a change.
constexpr float SIZE_STEPS_PER_UNIT = 16;

}  // namespace

void FontMaterial::Describe(Fields& fields) {
    fields("Color", Color)("Outline", Outline)("OutlineWidth", OutlineWidth);
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Text", Text)("Font", Font)("FontSize", FontSize)("ShrinkToFit", ShrinkToFit)("MinFontSize", MinFontSize);
    fields("Wrap", Wrap)("Ellipsis", Ellipsis)("Alignment", Alignment)("FontMaterial", FontMaterial);
}

TextRequest Label::Request() const {
    const Vec2 size = GetRect() ? GetRect()->Size() : Vec2(0);
    return {.Text = Text,
            .Typeface = Font,
            .FontSize = FontSize,
            .MinFontSize = ShrinkToFit ? MinFontSize.value_or(FontSize * DEFAULT_SHRINK_LIMIT) : FontSize,
            .Alignment = Alignment,
            .Wrap = Wrap,
            .Ellipsis = Ellipsis,
            .Box = glm::round(size * SIZE_STEPS_PER_UNIT) / SIZE_STEPS_PER_UNIT};
}

const TextLayout& Label::Shaped() const {
    TextRequest request = Request();
    if (!_shaped || _shaped->Request() != request) {
        _shaped = std::make_unique<TextLayout>(std::move(request));
        // The picture shows the old layout; if it stayed, Draw could go on showing the old text.
        _painting.reset();
    }
    return *_shaped;
}

float Label::PreferredSize(Axis axis) const {
    const bool isWidth = axis == Axis::Horizontal;
    TextRequest request = Request();
    // With the smallest size equal to the full size, nothing can shrink. Alignment is fixed so
    // that changing it does not cause a new measurement.
    request.MinFontSize = FontSize;
    request.Ellipsis = false;
    request.Alignment = TextAlignment::TopLeft;
    request.Wrap = Wrap && !isWidth;
    // Only the height of wrapping text depends on the rectangle, so only that is measured again
    // when the width changes.
    request.Box = {request.Wrap ? request.Box.x : UNLIMITED, UNLIMITED};

    Measurement& measured = isWidth ? _width : _height;
    if (measured.Request != request) measured = {request, std::ceil(Along(axis, TextLayout(request).Size()))};
    return measured.Length;
}

void Label::Repaint(const TextPaint& paint, float density) {
    TextPicture picture = _shaped->Rasterise(density, paint);
    // Kept even when there are no pixels, so that Draw does not rasterise blank text again in each
    // frame.
    _painting = Painting{nullptr, picture.Area, paint, density};
    if (picture.Pixels.empty()) return;
    _painting->Pixels = Texture::FromPixels(picture.Width, picture.Height, std::move(picture.Pixels));
}

void Label::Draw(SpriteBatch& batch, const Rect& area, const Affine& place, quelora::Color tint) {
    // Only alpha goes into the tint; colour is painted in, so a fade needs no repainting.
    tint.a *= Color.a;
    if (Text.empty() || tint.a <= 0) return;
    Shaped();

    const TextPaint paint{FontMaterial.Color.value_or(Color.WithAlpha(1)), FontMaterial.Outline,
                          FontMaterial.OutlineWidth};
    const float density = std::max(Distance(place.X, Vec2(0)), Distance(place.Y, Vec2(0)));
    // A label that was not drawn in the last frame does not count as zooming and is painted
    // sharply at once. When a zoom stops, the strict tolerance returns and brings a sharp picture.
    const bool isZooming = density != _lastDensity && _lastDrawnInFrame + 1 == Time::Frame();
    _lastDensity = density;
    _lastDrawnInFrame = Time::Frame();
    const float tolerance = isZooming ? MAX_STRETCH : 1.001f;
    // Painted at density 2, a zooming label keeps its picture up to 2.6 and down to about 1.54.
    if (!_painting || _painting->Paint != paint || density > _painting->Density * tolerance ||
        density * tolerance < _painting->Density) {
        Repaint(paint, density);
    }
    if (!_painting->Pixels) return;

    const Rect target{area.Min + _painting->Area.Min, area.Min + _painting->Area.Max};
    Affine onPixels = place;
    // At rest the corner moves to a whole pixel, from 10.4 to 10, which keeps the text crisp.
    // During a zoom this would make it jitter.
    if (!isZooming) onPixels.Origin += glm::round(place * target.Min) - place * target.Min;
    batch.Draw(_painting->Pixels, target, {Vec2(0), _painting->Pixels->Size()}, tint, onPixels);
}

}  // namespace quelora
