#pragma once

#include <vector>

#include "platform/render/Renderer.h"

namespace quelora {

/// A line of plain colour through points of the world; where its own object stands does not move it.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec2> Points;
    /// In world units.
    float Width = 0.05f;
    /// Joins the last point to the first.
    bool Loop = false;

    void Describe(Fields& fields) override;
    void Draw(SpriteBatch& batch) const override;

private:
    Affine Place() const override { return {}; }
    Rect LocalBounds() const override;
    float Leeway() const override { return Width; }
};

}  // namespace quelora
