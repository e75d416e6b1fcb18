/*
 * Draws a chain of straight segments between neighbouring points.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/SpriteBatch.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("Points", Points)("Width", Width)("Loop", Loop);
}

void LineRenderer::Draw(SpriteBatch& batch) const {
    if (Points.size() < 2) return;
    // Two points never loop, as that would draw their segment twice. Three points give two
    // segments, or three when looped, where the remainder leads back to point 0.
    const std::size_t segments = Loop && Points.size() > 2 ? Points.size() : Points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) batch.DrawLine(Points[i], Points[(i + 1) % Points.size()], Width, Color);
}

Rect LineRenderer::LocalBounds() const {
    return Rect::Around(Points);
}

}  // namespace quelora
