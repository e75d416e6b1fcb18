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
/// A sheet grows if a frame needs more of it than this share, and it was full only so few frames ago.
constexpr double COMFORTABLE_SHARE = 0.7;
constexpr int FEW_FRAMES = 30;
constexpr Vec2 NO_ROOM{-1};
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
    : _width(width),
      _height(height),
      _largestSide(largestSide),
      _packer(std::make_unique<Packer>()),
      _framesSinceFull(FEW_FRAMES),
      _white(Texture::FromPixels(1, 1, {255, 255, 255, 255})) {
    StartAfresh();
}

PictureSheet::~PictureSheet() = default;

void PictureSheet::Arrange(const SpriteBatch& batch) {
    ++_framesSinceFull;
    if (TryToArrange(batch)) return;
    const bool wasFullLately = std::exchange(_framesSinceFull, 0) < FEW_FRAMES;
    for (_coarseness = 0;;) {
        StartAfresh();
        const bool fits = TryToArrange(batch);
        if (fits && (!wasFullLately || _usedPixels <= COMFORTABLE_SHARE * _width * _height)) break;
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
    const std::size_t known = _arrivals.size();
    PlaceVertices(batch);
    if (_arrivals.size() == known) return true;

    const bool fits = MakeRoom(std::span(_arrivals).subspan(known));
    std::erase_if(_arrivals, [](const Arrival& one) { return one.Picture->_places[one.Level].Corner == NO_ROOM; });
    PlaceVertices(batch);
    return fits;
}

void PictureSheet::PlaceVertices(const SpriteBatch& batch) {
    std::size_t count = 0;
    for (const auto& call : batch.Calls()) count += call.Vertices.size();
    _vertices.resize(count);

    Vertex* placed = _vertices.data();
    for (const auto& call : batch.Calls()) {
        const Vertex* quad = call.Vertices.data();
        for (Texture* picture : call.Pictures) {
            PlaceQuad(picture ? *picture : *_white, quad, placed);
            quad += SpriteBatch::VERTICES_PER_QUAD;
            placed += SpriteBatch::VERTICES_PER_QUAD;
        }
    }
}

void PictureSheet::PlaceQuad(Texture& picture, const Vertex* quad, Vertex* placed) {
    const int level = LevelFor(picture, quad);
    Texture::Place& place = picture._places[level];
    if (place.Edition != _edition) {
        place = {_edition, NO_ROOM};
        _arrivals.push_back({picture.shared_from_this(), level});
    }
    const Vec2 corner = place.Corner;
    const float scale = 1.0f / static_cast<float>(1 << level);
    for (std::size_t i = 0; i < SpriteBatch::VERTICES_PER_QUAD; ++i) {
        // A quad with no room stays as a dot of nothing, so that the calls keep their lengths.
        placed[i] = corner == NO_ROOM ? Vertex{} : Vertex{quad[i].Pixel, corner + quad[i].Texel * scale, quad[i].Tint};
    }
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

// All in one go, because the packer then takes the tallest first and wastes next to nothing.
bool PictureSheet::MakeRoom(std::span<Arrival> newcomers) {
    std::vector<stbrp_rect> cells;
    for (const Arrival& one : newcomers) {
        cells.push_back(
            {.w = one.Picture->WidthAt(one.Level) + 2 * RIM, .h = one.Picture->HeightAt(one.Level) + 2 * RIM});
    }
    const bool allFit = stbrp_pack_rects(&_packer->Context, cells.data(), static_cast<int>(cells.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i].was_packed) continue;
        Arrival& one = newcomers[i];
        one.X = cells[i].x;
        one.Y = cells[i].y;
        one.Picture->_places[one.Level].Corner = Vec2(one.X + RIM, one.Y + RIM);
        _usedPixels += std::int64_t{cells[i].w} * cells[i].h;
    }
    return allFit;
}

}  // namespace quelora
