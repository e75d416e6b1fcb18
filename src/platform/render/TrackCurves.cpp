// Apart from Rig.cpp because the bake, which has no scene, poses its contact sheets with these curves too.
#include <algorithm>
#include <cmath>

#include "platform/render/Rig.h"

namespace quelora {
namespace {

constexpr float DRAWING_UNITS_PER_WORLD_UNIT = 100;

float SampleRamp(const std::vector<float>& values, float fraction) {
    const float position = fraction * (values.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(position), values.size() - 2);
    return Lerp(values[index], values[index + 1], position - index);
}

/// Flat at every turning point, so that the curve never overshoots what the artist wrote.
float SlopeBetween(float stepBefore, float stepAfter) {
    return stepBefore * stepAfter <= 0 ? 0 : 2 * stepBefore * stepAfter / (stepBefore + stepAfter);
}

float SampleLoop(const std::vector<float>& values, float fraction) {
    const float position = fraction * values.size();
    const auto index = static_cast<std::size_t>(position);
    const auto at = [&](int offset) {
        // Subtracting is far cheaper than dividing, and this runs for every bone on the screen.
        std::size_t wrapped = index + values.size() + offset;
        while (wrapped >= values.size()) wrapped -= values.size();
        return values[wrapped];
    };

    const float step = at(1) - at(0);
    const float slopeIn = SlopeBetween(at(0) - at(-1), step);
    const float slopeOut = SlopeBetween(step, at(2) - at(1));
    const float t = position - index;
    return at(0) + t * (slopeIn + t * (3 * step - 2 * slopeIn - slopeOut + t * (slopeIn + slopeOut - 2 * step)));
}

}  // namespace

BonePose Track::Sample(double cycles) const {
    const auto fraction = static_cast<float>(cycles + Phase - std::floor(cycles + Phase));
    const auto sample = [&](const std::vector<float>& values, float atRest) {
        if (values.size() < 2) return values.empty() ? atRest : values.front();
        return Ramp ? SampleRamp(values, fraction) : SampleLoop(values, fraction);
    };
    return {.Offset = Vec2(sample(X, 0), -sample(Y, 0)) / DRAWING_UNITS_PER_WORLD_UNIT,
            .Rotation = -sample(Rotate, 0),
            .Scale = {sample(ScaleX, 1), sample(ScaleY, 1)},
            .Alpha = sample(Alpha, 1)};
}

}  // namespace quelora
