/*
 * Fills one thin rectangle for each whole unit, on both axes, within the part of the plane that is
 * on the screen.
 */
#include "platform/render/GridRenderer.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/render/SpriteBatch.h"
#include "platform/scene/ComponentTypes.h"

namespace quelora {
namespace {

constexpr int UNITS_BETWEEN_BOLD_LINES = 5;

}  // namespace

REGISTER_COMPONENT(GridRenderer);

void GridRenderer::Draw(SpriteBatch& batch) const {
    const Rect shown = WorldBounds().Intersection(batch.View().Inverse() * Rect{Vec2(0), batch.ScreenSize()});
    // Screen pixels turned into world units: density 1.5 at 100 pixels per unit gives 2 / 100 =
    // 0.02. Bold lines take that on either side, others half.
    const float thin = std::ceil(Screen::Density()) / batch.View().X.x;
    for (const int axis : {0, 1}) {
        for (int unit = static_cast<int>(std::ceil(shown.Min[axis])); unit <= shown.Max[axis]; ++unit) {
            const float halfWidth = unit % UNITS_BETWEEN_BOLD_LINES == 0 ? thin : thin / 2;
            Rect line = shown;
            line.Min[axis] = unit - halfWidth;
            line.Max[axis] = unit + halfWidth;
            batch.Fill(line, Color);
        }
    }
}

}  // namespace quelora
