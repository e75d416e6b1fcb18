/*
 * Paints a rectangle with a sprite or a plain colour, in full or in part. `Draw` chooses the
 * sprite, the target and the crop, then takes one of three ways: a fan for a partial radial fill,
 * a plain fill when there is no sprite, or nine slices. Fans and slices are made of patches, which
 * tie a target to its texels, so that a corner cut anywhere inside still finds its own texel.
 * `Brush::Quad` then takes the corners to the screen and hands them to the batch.
 */
#include "platform/ui/graphics/Image.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

#include "platform/render/SpriteBatch.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(Image);

namespace {

/// A part of the picture and where it goes.
struct Patch {
    Rect Target, Texels;

    Vec2 TexelAt(Vec2 point) const {
        const Vec2 fraction = (point - Target.Min) / Target.Size();
        // Texel rows count down from the top while targets count upwards, so the vertical fraction
        // is turned over.
        return Texels.Min + Texels.Size() * Vec2(fraction.x, 1 - fraction.y);
    }
};

/// Draws the patches of one image.
struct Brush {
    SpriteBatch& Batch;
    const TexturePtr& Picture;
    const Affine& Place;
    Color Tint;

    void Quad(const Patch& patch, SpriteBatch::Corners corners) const {
        SpriteBatch::Corners texels;
        for (size_t i = 0; i < corners.size(); ++i) {
            // Has to be read before the next line replaces the corner with its place on the
            // screen.
            texels[i] = patch.TexelAt(corners[i]);
            corners[i] = Place * corners[i];
        }
        Batch.DrawQuad(Picture, corners, texels, Tint);
    }

    void Cropped(const Patch& patch, const Rect& crop) const {
        // Only the target is cut. The texels are still worked out from the whole patch, so a
        // partial fill hides the rest of the picture instead of squeezing it. Slices without any
        // size end here too.
        const Rect part = patch.Target.Intersection(crop);
        if (part.Width() <= 0 || part.Height() <= 0) return;
        Quad(patch, {part.Min, Vec2(part.Max.x, part.Min.y), part.Max, Vec2(part.Min.x, part.Max.y)});
    }

    /// A fan of eighths, so that every triangle ends on one side of the rectangle.
    void Sector(const Patch& patch, float amount) const {
        constexpr float EIGHTH = 0.125f;
        const Vec2 centre = patch.Target.Center();
        const auto edgeAt = [&](float turns) {
            const float angle = turns * 2 * std::numbers::pi_v<float>;
            const Vec2 direction(std::sin(angle), std::cos(angle));
            // Dividing by the larger part pushes the direction out to the edge of a square, which
            // is then stretched to the target: an eighth of a turn gives about (0.71, 0.71), then
            // (1, 1), the top right corner.
            return centre +
                   direction / std::max(std::abs(direction.x), std::abs(direction.y)) * patch.Target.Size() / 2.0f;
        };
        // An amount of 0.3 gives three pieces, which end at 0.125, 0.25 and 0.3.
        for (int i = 0; static_cast<float>(i) * EIGHTH < amount; ++i) {
            const float from = static_cast<float>(i) * EIGHTH;
            const Vec2 end = edgeAt(std::min(from + EIGHTH, amount));
            // The end is given twice, which makes a triangle out of the four corners.
            Quad(patch, {centre, edgeAt(from), end, end});
        }
    }

    // Cuts the area and the picture along the border into three columns and three rows. The scale
    // is limited by the room: borders of 10 and 10 in a width of 10 get at most 0.5, so each takes
    // 5. The floor of 1 avoids a division by zero when there is no border.
    void Sliced(const Sprite& sprite, const Rect& area, float borderScale, const Rect& crop) const {
        const SpriteBorder& border = sprite.Border();
        // In a rectangle too small for them, the corners shrink and stay round.
        const float scale =
            std::min({borderScale / sprite.PixelsPerUnit(), area.Width() / std::max(border.Left + border.Right, 1.0f),
                      area.Height() / std::max(border.Bottom + border.Top, 1.0f)});
        // Without a border the middle slice is the whole picture and has to stretch, so it must
        // not be cut short below.
        const bool hasBorder = border.Left + border.Bottom + border.Right + border.Top > 0;
        const Rect& source = sprite.Texels();
        const std::array cuts{area.Min, area.Min + Vec2(border.Left, border.Bottom) * scale,
                              area.Max - Vec2(border.Right, border.Top) * scale, area.Max};
        const std::array u{source.Min.x, source.Min.x + border.Left, source.Max.x - border.Right, source.Max.x};
        // Goes from the bottom up like `cuts`, so the texel rows fall as `y` grows, and `v[y + 1]`
        // is the lower bound of a slice.
        const std::array v{source.Max.y, source.Max.y - border.Bottom, source.Min.y + border.Top, source.Min.y};
        for (size_t y = 0; y < 3; ++y) {
            for (size_t x = 0; x < 3; ++x) {
                const Rect target{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
                Rect texels{{u[x], v[y + 1]}, {u[x + 1], v[y]}};
                // A slice with too little room is cut short: squeezed, it might be drawn from a smaller level.
                if (hasBorder) texels.Max = glm::min(texels.Max, texels.Min + target.Size() / scale);
                Cropped({target, texels}, crop);
            }
        }
    }
};

Rect FitInside(const Rect& area, Vec2 size) {
    // A sprite of 200 by 100 in an area of 100 by 100 is scaled by 0.5, which makes `half` 50 by
    // 25.
    const Vec2 half = size * std::min(area.Width() / size.x, area.Height() / size.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Sprite", Sprite)("PreserveAspect", PreserveAspect)("BorderScale", BorderScale);
    fields("Fill", Fill)("FillAmount", FillAmount);
}

void Image::Draw(SpriteBatch& batch, const Rect& area, const Affine& place, quelora::Color tint) {
    const quelora::Sprite& sprite = OverrideSprite ? OverrideSprite : Sprite;
    const Brush brush{batch, sprite.Picture(), place, Color * tint};
    // Written as a negation so that an amount that is not a number draws nothing either.
    if (area.Width() <= 0 || area.Height() <= 0 || brush.Tint.a <= 0 || !(FillAmount > 0)) return;

    const Rect target = PreserveAspect && sprite ? FitInside(area, sprite.Size()) : area;
    Rect crop = target;
    if (FillAmount < 1) {
        if (Fill == FillMethod::Radial) return brush.Sector({target, sprite.Texels()}, FillAmount);
        const int axis = Fill == FillMethod::Horizontal ? 0 : 1;
        // A target from 40 to 240 with an amount of 0.25 is cropped at 90.
        crop.Max[axis] = Lerp(target.Min[axis], target.Max[axis], FillAmount);
    }
    if (!sprite) return batch.Fill(crop, brush.Tint, place);
    brush.Sliced(sprite, target, BorderScale, crop);
}

}  // namespace quelora
