#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/PicturePack.h"

namespace quelora {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn. It has one or more levels, each half the size of the one before. None is decoded
/// before it is drawn, so the game runs without a graphics context, and a texture outlives the context that drew it.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Pixels come in rows from the top, in the order RGBA, with premultiplied alpha.
    static constexpr std::size_t BYTES_PER_PIXEL = 4;

    /// It has one level, so it is meant to be drawn at about its own size.
    static TexturePtr FromPixels(int width, int height, std::vector<std::uint8_t> pixels);
    static TexturePtr FromPack(int width, int height, std::shared_ptr<PicturePack> pack,
                               std::vector<PicturePack::Span> levels);

    /// In pixels of level 0.
    Vec2 Size() const { return Vec2(_width, _height); }
    int LevelCount() const { return static_cast<int>(_places.size()); }
    int WidthAt(int level) const { return HalvedUpwards(_width, level); }
    int HeightAt(int level) const { return HalvedUpwards(_height, level); }
    std::size_t BytesAt(int level) const { return BYTES_PER_PIXEL * WidthAt(level) * HeightAt(level); }
    /// Fills the first `BytesAt` of `pixels`. A level that cannot be read is logged, and comes back clear.
    void Decode(int level, std::span<std::uint8_t> pixels) const;

private:
    friend class PictureSheet;

    /// Where a level lies on a sheet; it holds only while the sheet has the same edition.
    struct Place {
        std::uint64_t Edition = 0;
        Vec2 Corner{0};
    };

    static int HalvedUpwards(int length, int times) { return (length + (1 << times) - 1) >> times; }

    int _width = 0, _height = 0;
    std::vector<std::uint8_t> _pixels;
    std::shared_ptr<PicturePack> _pack;
    std::vector<PicturePack::Span> _levels;
    std::vector<Place> _places;
};

}  // namespace quelora
