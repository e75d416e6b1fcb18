#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/SpriteBatch.h"
#include "platform/render/TextureStore.h"

namespace quelora {

/// The shaders, buffers and textures that draw a batch in the current context. It must go before the context does.
class GraphicsCard {
public:
    GraphicsCard();
    ~GraphicsCard();

    void Draw(const SpriteBatch& batch);
    /// What has been drawn: RGB rows from the top.
    static std::vector<std::uint8_t> ReadPixels(int width, int height);

private:
    /// A shader program, built when it is first used.
    struct Program {
        const char* FragmentSource;
        unsigned Name = 0;
        int ScreenSize = -1, TextureSize = -1;
    };

    void UploadVertices(const SpriteBatch& batch);
    void SetUp(const SpriteBatch::Call& call, Vec2 screenSize);
    static void Use(Program& program);
    static void DrawQuads(std::size_t firstVertex, std::size_t vertexCount);

    TextureStore _textures;
    Program _textured, _plain;
    unsigned _vertexBuffer = 0, _indexBuffer = 0;
    std::vector<SpriteBatch::Vertex> _vertices;
};

}  // namespace quelora
