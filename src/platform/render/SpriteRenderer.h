#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace quelora {

/// One picture in the world, with its pivot on the object.
class SpriteRenderer final : public Renderer {
public:
    quelora::Sprite Sprite;

    void Describe(Fields& fields) override;
    void Draw(SpriteBatch& batch) const override;

private:
    Rect LocalBounds() const override { return Sprite.Bounds(); }
};

}  // namespace quelora
