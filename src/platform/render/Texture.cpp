#include "platform/render/Texture.h"

#include <algorithm>

namespace quelora {

TexturePtr Texture::FromPixels(int width, int height, std::vector<std::uint8_t> pixels) {
    auto texture = FromPack(width, height, nullptr, {});
    texture->_pixels = std::move(pixels);
    return texture;
}

TexturePtr Texture::FromPack(int width, int height, std::shared_ptr<PicturePack> pack,
                             std::vector<PicturePack::Span> levels) {
    auto texture = std::make_shared<Texture>();
    texture->_width = std::max(width, 1);
    texture->_height = std::max(height, 1);
    texture->_pack = std::move(pack);
    texture->_levels = std::move(levels);
    texture->_places.resize(std::max<std::size_t>(texture->_levels.size(), 1));
    return texture;
}

PixelRows Texture::Decode(int level) const {
    PixelRows rows{WidthAt(level), HeightAt(level), _pixels};
    rows.Bytes.resize(PixelRows::BYTES_EACH * rows.Width * rows.Height);
    if (!_levels.empty()) _pack->Unpack(_levels[level], rows.Bytes);
    return rows;
}

}  // namespace quelora
