/*
 * Builds textures by two routes that share one setup: pixels held in memory, or spans of a pack
 * that are unpacked only when a level is decoded.
 */
#include "platform/render/Texture.h"

#include <algorithm>

namespace quelora {

TexturePtr Texture::FromPixels(int width, int height, std::vector<std::uint8_t> pixels) {
    auto texture = FromPack(width, height, nullptr, {});
    texture->_pixels = std::move(pixels);
    // Short input is padded with clear pixels and long input is cut, so that `Decode` copies
    // exactly level 0.
    texture->_pixels.resize(texture->BytesAt(0));
    return texture;
}

TexturePtr Texture::FromPack(int width, int height, std::shared_ptr<PicturePack> pack,
                             std::vector<PicturePack::Span> levels) {
    auto texture = std::make_shared<Texture>();
    texture->_width = std::max(width, 1);
    texture->_height = std::max(height, 1);
    texture->_pack = std::move(pack);
    texture->_levels = std::move(levels);
    // No spans still means one level.
    texture->_places.resize(std::max<std::size_t>(texture->_levels.size(), 1));
    return texture;
}

void Texture::Decode(int level, std::span<std::uint8_t> pixels) const {
    if (!_levels.empty()) return _pack->Unpack(_levels[level], pixels.first(BytesAt(level)));
    std::ranges::copy(_pixels, pixels.begin());
}

}  // namespace quelora
