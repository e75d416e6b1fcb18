#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/PictureSheet.h"
#include "platform/render/SpriteBatch.h"

namespace quelora {

/// The shader, the buffers and the texture that draw a batch in the current context. It must go before the context.
class GraphicsCard {
public:
    GraphicsCard();
    ~GraphicsCard();

    /// Brings the pictures that `batch` needs onto the card.
    void Prepare(const SpriteBatch& batch);
    /// Draws the batch that was last prepared.
    void Draw(const SpriteBatch& batch);
    /// What has been drawn: RGB rows from the top.
    static std::vector<std::uint8_t> ReadPixels(int width, int height);

private:
    void ChooseSheet();
    static void DrawQuads(std::size_t firstVertex, std::size_t vertexCount);

    std::optional<PictureSheet> _sheet;
    bool _hasUsualSheet = false;
    Vec2 _textureSize{0};
    unsigned _program = 0, _texture = 0, _vertexBuffer = 0, _indexBuffer = 0;
};

}  // namespace quelora
