#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Sprite.h"

namespace quelora {

/// Everything one frame shows, as quads that cover each other in the order they were added. It is plain data until
/// `Graphics` sends it to the graphics card. Pixels count from the bottom left; texels from a texture's top left.
class SpriteBatch {
public:
    static constexpr std::size_t VERTICES_PER_QUAD = 4;
    /// Going round.
    using Corners = std::array<Vec2, VERTICES_PER_QUAD>;

    struct Vertex {
        Vec2 Pixel;
        Vec2 Texel;
        /// RGBA, premultiplied.
        std::array<std::uint8_t, 4> Tint;
    };

    /// A run of quads with one clip, which the graphics card takes in one go.
    struct Call {
        std::optional<Rect> Clip;
        std::vector<Vertex> Vertices;
        /// One for each quad; null for plain colour. Whoever draws a picture keeps it until the frame is prepared.
        std::vector<Texture*> Pictures;
    };

    /// Empties the batch, and goes back to drawing in pixels with no clip.
    void Begin(Vec2 screenSize, Color background);
    /// What is added from here on is placed by `toPixels`.
    void SetView(const Affine& toPixels) { _view = toPixels; }
    const Affine& View() const { return _view; }
    /// What is added from here on shows only inside `pixels`.
    void SetClip(std::optional<Rect> pixels) { _clip = pixels; }
    const std::optional<Rect>& Clip() const { return _clip; }

    /// Draws `sprite` at its own size with its pivot at the origin of `place`.
    void Draw(const Sprite& sprite, const Affine& place, Color tint = {});
    /// Stretches `texels` upright over `target`, which lies in the space `place`.
    void Draw(const TexturePtr& texture, const Rect& target, const Rect& texels, Color tint, const Affine& place = {});
    /// Any quad; a triangle repeats its last corner. A null `texture` gives plain colour.
    void DrawQuad(const TexturePtr& texture, const Corners& corners, const Corners& texels, Color tint);
    void Fill(const Rect& target, Color color, const Affine& place = {});
    /// A straight line with smooth edges.
    void DrawLine(Vec2 from, Vec2 to, float width, Color color);

    Vec2 ScreenSize() const { return _screenSize; }
    Color Background() const { return _background; }
    const std::vector<Call>& Calls() const { return _calls; }

private:
    /// The first two corners get `nearTint`, the others `farTint`.
    void Add(const TexturePtr& texture, const Corners& corners, const Corners& texels, Color nearTint, Color farTint);
    bool Shows(const Corners& pixels) const;
    Call& CurrentCall();
    void DropCalls();

    Vec2 _screenSize{0};
    Color _background;
    Affine _view;
    std::optional<Rect> _clip;
    std::vector<Call> _calls;
    /// The first call holds the whole world, so its memory is kept for the next frame.
    Call _spareCall;
};

}  // namespace quelora
