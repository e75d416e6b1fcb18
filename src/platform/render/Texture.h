#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace quelora {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture for the graphics card. Nothing is decoded or uploaded before it is first drawn, so the game runs without
/// a graphics context, and a texture outlives the context that it was drawn in.
class Texture {
public:
    /// `pixels` are rows from the top, four bytes each in the order RGBA, with premultiplied alpha. It has no
    /// mipmaps, so it is meant to be drawn at about its own size.
    static TexturePtr FromPixels(int width, int height, std::vector<std::uint8_t> pixels);
    /// A mipmapped page of the atlas `set`. When memory runs short, the pages of sets that are no longer drawn are let
    /// go; they come back from their files when they are next needed.
    static TexturePtr FromAtlasPage(std::string resourcePath, std::string set);

    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// In pixels. An atlas page knows its size only once it has been drawn.
    Vec2 Size() const { return Vec2(_width, _height); }

private:
    friend class TextureStore;

    int _width = 0, _height = 0;
    std::vector<std::uint8_t> _pixels;
    std::string _resourcePath, _set;
    /// The name in the current context; 0 while it is not uploaded.
    unsigned _name = 0;
};

}  // namespace quelora
