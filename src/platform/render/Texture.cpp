#include "platform/render/Texture.h"

#include <stb_image.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/storage/Resources.h"

namespace quelora {
namespace {

/// Fills `into`, if the PNG is sound and of its size.
bool DecodePng(std::string_view png, PixelRows& into) {
    int width = 0, height = 0;
    stbi_uc* bytes = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                                           &width, &height, nullptr, STBI_rgb_alpha);
    const bool isSound = bytes && width == into.Width && height == into.Height;
    if (isSound) std::copy_n(bytes, into.Bytes.size(), into.Bytes.begin());
    stbi_image_free(bytes);
    return isSound;
}

}  // namespace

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
    if (_levels.empty()) return rows;

    if (_pack->Bytes.empty()) _pack->Bytes = Resources::LoadText(_pack->ResourcePath, ".pack").value_or("");
    const std::string_view pack = _pack->Bytes;
    const auto [offset, length] = _levels[level];
    if (!DecodePng(pack.substr(std::min(offset, pack.size()), length), rows)) {
        Log::Error("A picture of {} cannot be read", _pack->ResourcePath);
    }
    return rows;
}

}  // namespace quelora
