#pragma once

#include "platform/render/Renderer.h"

namespace quelora {

/// A square of plain colour, one unit across and centred on its object, whose scale sizes it.
class PlaneRenderer : public Renderer {
public:
    void Draw(SpriteBatch& batch) const override;

private:
    Rect LocalBounds() const override { return {Vec2(-0.5f), Vec2(0.5f)}; }
};

}  // namespace quelora
