#pragma once

#include <array>

#include "platform/render/Sprite.h"
#include "platform/ui/graphics/Graphic.h"

namespace quelora {

/// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
constexpr auto EnumNames(FillMethod) {
    return std::array{"Horizontal", "Vertical", "Radial"};
}

/// A sprite stretched over a rectangle, in nine slices when it has a border. With no sprite it is a plain colour.
class Image : public Graphic {
public:
    quelora::Sprite Sprite;
    /// Shown instead of `Sprite` while it is set. Controls show their state with it.
    quelora::Sprite OverrideSprite;
    /// Keeps the sprite's proportions, as large as fits and centred.
    bool PreserveAspect = false;
    /// Draws the border thicker or thinner than the sprite has it.
    float BorderScale = 1;
    FillMethod Fill = FillMethod::Horizontal;
    /// How much of it shows, from 0 to 1.
    float FillAmount = 1;

    void Describe(Fields& fields) override;
    void Draw(SpriteBatch& batch, const Rect& area, const Affine& place, quelora::Color tint) override;
};

}  // namespace quelora
