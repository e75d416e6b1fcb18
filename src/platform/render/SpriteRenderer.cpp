/*
 * Hands its sprite to the batch at the object's place, and lists that sprite after the fields of
 * the base.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/SpriteBatch.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("Sprite", Sprite);
}

void SpriteRenderer::Draw(SpriteBatch& batch) const {
    batch.Draw(Sprite, Place(), Color);
}

}  // namespace quelora
