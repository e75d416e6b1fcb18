#include "platform/render/PictureSheet.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

namespace quelora {
namespace {

using Vertex = SpriteBatch::Vertex;

/// Up to two texels to a pixel, linear filtering still takes in every texel; so a picture is never enlarged from a
/// smaller level, which keeps it crisp at every zoom.
constexpr float MOST_TEXELS_PER_PIXEL = 2.01f;
/// A frame that needs more of the sheet than this would have it start afresh too often.
constexpr double COMFORTABLE_SHARE = 0.7;
constexpr int MOST_COARSENESS = 3;

// Textures outlive sheets and runs of the game, so no edition may ever come twice.
std::uint64_t lastEdition = 0;

bool IsSqueezed(const Vertex& from, const Vertex& to, float texelsPerPixel) {
    const Vec2 texels = to.Texel - from.Texel, pixels = (to.Pixel - from.Pixel) * texelsPerPixel;
    return glm::dot(texels, texels) > glm::dot(pixels, pixels);
}

}  // namespace

struct PictureSheet::Packer {
    stbrp_context Context;
    std::vector<stbrp_node> Skyline;
};

PictureSheet::PictureSheet(int width, int height, int largestSide)
    : _width(std::min(width, largestSide)),
      _height(std::min(height, largestSide)),
      _largestSide(largestSide),
      _packer(std::make_unique<Packer>()),
      _white(Texture::FromPixels(1, 1, {255, 255, 255, 255})) {
    StartAfresh();
}

PictureSheet::~PictureSheet() = default;

void PictureSheet::Arrange(const SpriteBatch& batch) {
    if (TryToArrange(batch)) return;
    for (_coarseness = 0;;) {
        StartAfresh();
        const bool fits = TryToArrange(batch);
        if (fits && _usedPixels <= COMFORTABLE_SHARE * _width * _height) break;
        if (Grow()) continue;
        if (fits || _coarseness == MOST_COARSENESS) break;
        ++_coarseness;
    }
}

std::vector<PictureSheet::Arrival> PictureSheet::TakeArrivals() {
    return std::exchange(_arrivals, {});
}

void PictureSheet::StartAfresh() {
    _edition = ++lastEdition;
    _usedPixels = 0;
    _arrivals.clear();
    _packer->Skyline.resize(_width);
    stbrp_init_target(&_packer->Context, _width, _height, _packer->Skyline.data(), _width);
}

bool PictureSheet::Grow() {
    int& shorter = _width < _height ? _width : _height;
    if (shorter >= _largestSide) return false;
    shorter = std::min(shorter + shorter / 2, _largestSide);
    return true;
}

bool PictureSheet::TryToArrange(const SpriteBatch& batch) {
    _vertices.clear();
    bool fits = true;
    for (const auto& call : batch.Calls()) {
        const Vertex* quad = call.Vertices.data();
        for (const TexturePtr& picture : call.Pictures) {
            fits &= AddQuad(picture ? picture : _white, quad);
            quad += SpriteBatch::VERTICES_PER_QUAD;
        }
    }
    return fits;
}

bool PictureSheet::AddQuad(const TexturePtr& picture, const Vertex* quad) {
    const int level = LevelFor(*picture, quad);
    const Texture::Place& place = picture->_places[level];
    const bool hasRoom = place.Edition == _edition || MakeRoom(picture, level);
    const float scale = 1.0f / static_cast<float>(1 << level);
    for (std::size_t i = 0; i < SpriteBatch::VERTICES_PER_QUAD; ++i) {
        // A quad with no room stays as a dot of nothing, so that the calls keep their lengths.
        _vertices.push_back(hasRoom ? Vertex{quad[i].Pixel, place.Corner + quad[i].Texel * scale, quad[i].Tint}
                                    : Vertex{});
    }
    return hasRoom;
}

// The less squeezed side decides, so that a stretched edge or a turning coin stays sharp.
int PictureSheet::LevelFor(const Texture& picture, const Vertex* quad) const {
    const int lastLevel = picture.LevelCount() - 1;
    int level = 0;
    for (float most = MOST_TEXELS_PER_PIXEL;
         level < lastLevel && IsSqueezed(quad[0], quad[1], most) && IsSqueezed(quad[0], quad[3], most); most *= 2) {
        ++level;
    }
    return std::min(level + _coarseness, lastLevel);
}

bool PictureSheet::MakeRoom(const TexturePtr& picture, int level) {
    stbrp_rect cell{.w = picture->WidthAt(level) + 2 * RIM, .h = picture->HeightAt(level) + 2 * RIM};
    if (!stbrp_pack_rects(&_packer->Context, &cell, 1)) return false;
    picture->_places[level] = {_edition, Vec2(cell.x + RIM, cell.y + RIM)};
    _usedPixels += std::int64_t{cell.w} * cell.h;
    _arrivals.push_back({picture, level, cell.x, cell.y});
    return true;
}

}  // namespace quelora
