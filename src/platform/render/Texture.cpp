#include "platform/render/Texture.h"

#include "platform/render/TextureStore.h"

namespace quelora {

TexturePtr Texture::FromPixels(int width, int height, std::vector<std::uint8_t> pixels) {
    constexpr std::size_t BYTES_PER_PIXEL = 4;
    auto texture = std::make_shared<Texture>();
    texture->_width = width;
    texture->_height = height;
    texture->_pixels = std::move(pixels);
    texture->_pixels.resize(BYTES_PER_PIXEL * width * height);
    return texture;
}

TexturePtr Texture::FromAtlasPage(std::string resourcePath, std::string set) {
    auto texture = std::make_shared<Texture>();
    texture->_resourcePath = std::move(resourcePath);
    texture->_set = std::move(set);
    return texture;
}

Texture::~Texture() {
    TextureStore::Release(*this);
}

}  // namespace quelora
