/*
 * Collects a frame's quads, already in pixels, into calls that each have one clip. Begin resets
 * the state; the drawing methods then turn their shapes into corners, and Add drops what cannot
 * show and appends the rest to the current call. Order matters, as later quads lie over earlier
 * ones, and a fill that hides everything discards the calls before it.
 */
#include "platform/render/SpriteBatch.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <utility>

namespace quelora {
namespace {

/// An edge that is no further than this inside the screen still covers the middle of the outermost pixels.
constexpr float SLACK = 0.25f;

// Colour is scaled by alpha before rounding: (1, 0.5, 0, 0.5) becomes 128, 64, 0, 128.
std::array<std::uint8_t, 4> Premultiplied(Color color) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and `lround` would be four calls for every quad.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(color.a)};
}

// Goes round from the least x and y. Add gives the first two corners the near tint and the last
// two the far one.
SpriteBatch::Corners CornersOf(const Rect& rect, const Affine& place) {
    return {place * rect.Min, place * Vec2(rect.Max.x, rect.Min.y), place * rect.Max,
            place * Vec2(rect.Min.x, rect.Max.y)};
}

}  // namespace

void SpriteBatch::Begin(Vec2 screenSize, Color background) {
    _screenSize = screenSize;
    _background = background;
    _view = {};
    _clip.reset();
    DropCalls();
}

void SpriteBatch::DropCalls() {
    // The first call's vectors are kept with their capacity, so that the next frame need not
    // allocate them again.
    if (!_calls.empty()) _spareCall = std::move(_calls.front());
    _spareCall.Vertices.clear();
    _spareCall.Pictures.clear();
    _calls.clear();
}

void SpriteBatch::Draw(const Sprite& sprite, const Affine& place, Color tint) {
    if (sprite) Draw(sprite.Picture(), sprite.Bounds(), sprite.Texels(), tint, place);
}

void SpriteBatch::Draw(const TexturePtr& texture, const Rect& target, const Rect& texels, Color tint,
                       const Affine& place) {
    const auto [min, max] = texels;
    // Texels have y down and the target has y up, so the corner with the least y takes the
    // greatest texel y.
    DrawQuad(texture, CornersOf(target, place), {Vec2(min.x, max.y), max, Vec2(max.x, min.y), min}, tint);
}

void SpriteBatch::Fill(const Rect& target, Color color, const Affine& place) {
    // Clearing is far cheaper than blending over every pixel, and the ground fills the screen in most frames. A loading
    // screen's sky does too, and spares drawing the map behind it.
    const Affine toPixels = _view * place;
    const Rect pixels = toPixels * target;
    const bool isUpright = toPixels.X.y == 0 && toPixels.Y.x == 0;
    // Only an opaque, unclipped and unrotated fill over the whole screen may replace what was
    // drawn before; otherwise some of that would still show.
    if (!_clip && color.a >= 1 && isUpright && pixels.Contains(Vec2(SLACK)) && pixels.Contains(_screenSize - SLACK)) {
        DropCalls();
        _background = color;
        return;
    }
    DrawQuad(nullptr, CornersOf(target, place), {}, color);
}

void SpriteBatch::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    // A line of no length has no direction, and normalising it would divide by zero.
    if (from == to) return;
    const Vec2 along = glm::normalize(to - from);
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2);
    const Vec2 rim = Vec2(-along.y, along.x) * (0.5f / glm::length(_view.X));

    // The quad's far side fades to nothing over one pixel.
    const auto addFringe = [&](Vec2 inner, Vec2 outer) {
        Add(nullptr, {from + inner, to + inner, to + outer, from + outer}, {}, color, color.WithAlpha(0));
    };
    DrawQuad(nullptr, {from - side + rim, to - side + rim, to + side - rim, from + side - rim}, {}, color);
    addFringe(side - rim, side + rim);
    addFringe(rim - side, -side - rim);
}

void SpriteBatch::DrawQuad(const TexturePtr& texture, const Corners& corners, const Corners& texels, Color tint) {
    Add(texture, corners, texels, tint, tint);
}

void SpriteBatch::Add(const TexturePtr& texture, const Corners& corners, const Corners& texels, Color nearTint,
                      Color farTint) {
    // Testing the near tint alone is enough, as a fringe has only its far side clear.
    if (nearTint.a <= 0) return;
    const Corners pixels{_view * corners[0], _view * corners[1], _view * corners[2], _view * corners[3]};
    if (!Shows(pixels)) return;

    Call& call = CurrentCall();
    // One picture goes with four vertices, null standing for plain colour. The pointer does not
    // own the texture, which must outlive the use of the call.
    call.Pictures.push_back(texture.get());
    const auto near = Premultiplied(nearTint), far = farTint == nearTint ? near : Premultiplied(farTint);
    for (std::size_t i = 0; i < pixels.size(); ++i) call.Vertices.push_back({pixels[i], texels[i], i < 2 ? near : far});
}

bool SpriteBatch::Shows(const Corners& pixels) const {
    const auto& [a, b, c, d] = pixels;
    const Vec2 sum = a + b + c + d;
    Vec2 min = glm::max(glm::min(glm::min(a, b), glm::min(c, d)), Vec2(0));
    Vec2 max = glm::min(glm::max(glm::max(a, b), glm::max(c, d)), _screenSize);
    if (_clip) {
        min = glm::max(min, _clip->Min);
        max = glm::min(max, _clip->Max);
    }
    // Compares only the box around the quad, so a slanted one may pass without showing. The sum
    // catches corners that are not finite, and the strict comparisons drop quads without width or
    // height.
    return std::isfinite(sum.x + sum.y) && min.x < max.x && min.y < max.y;
}

SpriteBatch::Call& SpriteBatch::CurrentCall() {
    if (_calls.empty() || _calls.back().Clip != _clip) {
        // The spare serves only as the first call, and still carries its old clip, hence the
        // assignment after it.
        _calls.push_back(_calls.empty() ? std::exchange(_spareCall, {}) : Call());
        _calls.back().Clip = _clip;
    }
    return _calls.back();
}

}  // namespace quelora
