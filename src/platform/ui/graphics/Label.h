#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/Texture.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/graphics/FontMaterial.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/layout/LayoutSource.h"

namespace quelora {

/// Plain text in a rectangle. Its fields can simply be set: it is shaped again only when one of them has changed, and
/// painted, at the density of the screen, only when it is drawn.
class Label : public Graphic, public LayoutSource {
public:
    std::string Text;
    quelora::Font Font = quelora::Font::Bold;
    float FontSize = 22;
    /// Text that does not fit shrinks, down to `MinFontSize` or else to two thirds of `FontSize`.
    bool ShrinkToFit = true;
    std::optional<float> MinFontSize;
    bool Wrap = true;
    /// For text that players wrote: what still does not fit is cut off with an ellipsis.
    bool Ellipsis = false;
    TextAlignment Alignment = TextAlignment::Center;
    quelora::FontMaterial FontMaterial;

    Label() { RaycastTarget = false; }
    void Describe(Fields& fields) override;
    void Draw(SpriteBatch& batch, const Rect& area, const Affine& place, quelora::Color tint) override;

    /// The text as it stands now, measured from the bottom left of the rectangle. Not to be kept past the call.
    const TextLayout& Shaped() const;
    /// The width of the text at full size, with no wrapping.
    float PreferredWidth() const { return PreferredSize(Axis::Horizontal); }
    /// The height of the text at full size, in the rectangle's present width.
    float PreferredHeight() const { return PreferredSize(Axis::Vertical); }
    float PreferredSize(Axis axis) const override;

private:
    struct Measurement {
        std::optional<TextRequest> Request;
        float Length = 0;
    };

    struct Painting {
        TexturePtr Pixels;
        Rect Area;
        TextPaint Paint;
        float Density = 0;
    };

    TextRequest Request() const;
    void Repaint(const TextPaint& paint, float density);

    mutable std::unique_ptr<TextLayout> _shaped;
    mutable Measurement _width, _height;
    mutable std::optional<Painting> _painting;
    float _lastDensity = 0;
    std::int64_t _lastDrawnInFrame = 0;
};

}  // namespace quelora
