/*
 * Draws the unit square in its own colour, carried into the world by its object's transform.
 */
#include "platform/render/PlaneRenderer.h"

#include "platform/render/SpriteBatch.h"
#include "platform/scene/ComponentTypes.h"

namespace quelora {

REGISTER_COMPONENT(PlaneRenderer);

void PlaneRenderer::Draw(SpriteBatch& batch) const {
    batch.Fill(LocalBounds(), Color, Place());
}

}  // namespace quelora
