#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/SpriteBatch.h"

namespace quelora {

/// The layout of the one texture that the graphics card draws from. It holds the pictures that were drawn lately, each
/// at the level that it was drawn at, and starts afresh when it is full. So memory follows what is on the screen, not
/// how many periods a map mixes, and a crowd in any order is one draw call.
class PictureSheet {
public:
    /// A picture's outermost pixels are repeated this far around it, or filtering would mix its neighbours in.
    static constexpr int RIM = 1;

    /// A level that has been given room, and has yet to be painted there.
    struct Arrival {
        TexturePtr Picture;
        int Level;
        /// The top left of its rim.
        int X, Y;
    };

    /// It grows when a frame does not fit, or when it keeps filling up, but never beyond `largestSide`.
    PictureSheet(int width, int height, int largestSide);
    ~PictureSheet();

    /// Finds room for all that `batch` shows.
    void Arrange(const SpriteBatch& batch);
    /// Those of all the calls that were last arranged, with their texels on the sheet.
    const std::vector<SpriteBatch::Vertex>& Vertices() const { return _vertices; }
    std::vector<Arrival> TakeArrivals();
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    struct Packer;

    void StartAfresh();
    bool Grow();
    bool TryToArrange(const SpriteBatch& batch);
    /// A level that is not on the sheet joins the arrivals, with no room yet.
    void PlaceVertices(const SpriteBatch& batch);
    void PlaceQuad(Texture& picture, const SpriteBatch::Vertex* quad, SpriteBatch::Vertex* placed);
    int LevelFor(const Texture& picture, const SpriteBatch::Vertex* quad) const;
    bool MakeRoom(std::span<Arrival> newcomers);

    int _width, _height, _largestSide;
    std::unique_ptr<Packer> _packer;
    std::uint64_t _edition = 0;
    std::int64_t _usedPixels = 0;
    /// Levels given up because even the largest sheet was too small.
    int _coarseness = 0;
    std::int64_t _framesSinceFull;
    TexturePtr _white;
    std::vector<SpriteBatch::Vertex> _vertices;
    std::vector<Arrival> _arrivals;
};

}  // namespace quelora
