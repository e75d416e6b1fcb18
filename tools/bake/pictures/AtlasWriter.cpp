/*
 * Compresses the pictures of a set at several sizes and joins them into one pack with a table of
 * offsets. The slow part, halving and compressing, runs in parallel with a slot of its own for
 * each entry. The joining runs afterwards on one thread in the order of the entries, so the layout
 * does not depend on which picture was finished first.
 */
#include "bake/pictures/AtlasWriter.h"

#include <zstd.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/job/BakeJob.h"
#include "bake/job/Parallel.h"

namespace quelora {
namespace {

/// Enough for the smallest object at the widest zoom.
constexpr std::size_t MOST_LEVELS = 5;
/// A picture no larger than this is not worth halving.
constexpr int SMALLEST_SIDE = 8;
/// Higher ones take much longer to bake and save little.
constexpr int COMPRESSION_LEVEL = 6;

// Takes the four channels one at a time; adding 2 rounds to the nearest, so 255, 255, 0 and 0 give
// 512 / 4 = 128. The most it can reach is 1022 / 4 = 255, which never spills into the next
// channel. Because the alpha is premultiplied, clear pixels add no colour of their own.
std::uint32_t Average(const std::array<std::uint32_t, 4>& pixels) {
    std::uint32_t average = 0;
    for (const int shift : {0, 8, 16, 24}) {
        std::uint32_t sum = 0;
        for (const std::uint32_t pixel : pixels) sum += pixel >> shift & 0xff;
        average |= (sum + 2) / 4 << shift;
    }
    return average;
}

// Odd sizes round up and the last row or column counts twice: a width of 5 becomes 3, and the
// third pixel reads column 4 for both left and right. Pivot and density are not carried over, as
// the table takes them from the full picture.
Bitmap Halved(const Bitmap& picture) {
    Bitmap half((picture.Width + 1) / 2, (picture.Height + 1) / 2);
    for (int y = 0; y < half.Height; ++y) {
        const int top = 2 * y, bottom = std::min(top + 1, picture.Height - 1);
        for (int x = 0; x < half.Width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, picture.Width - 1);
            half.At(x, y) = Average(
                {picture.At(left, top), picture.At(right, top), picture.At(left, bottom), picture.At(right, bottom)});
        }
    }
    return half;
}

/// As `PicturePack` reads it.
std::string Packed(const Bitmap& picture) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(picture.Pixels.size() * sizeof(std::uint32_t));
    for (const std::uint32_t argb : picture.Pixels) {
        // Red, green, blue, alpha, by shifting, so the bytes come out the same on any machine.
        for (const int shift : {16, 8, 0, 24}) rgba.push_back(argb >> shift & 0xff);
    }
    // Room for the worst case, so the compression cannot run out of space; the rest is cut off
    // below.
    std::string packed(ZSTD_compressBound(rgba.size()), '\0');
    const std::size_t size = ZSTD_compress(packed.data(), packed.size(), rgba.data(), rgba.size(), COMPRESSION_LEVEL);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    return packed.substr(0, size);
}

// Works on its own copy. A longest side of 100 gives 100, 50, 25, 13 and 7; one of 20 stops after
// 20, 10 and 5. An empty picture has no levels, though its sprite still gets a place in the table.
std::vector<std::string> PackedLevels(Bitmap picture) {
    if (picture.IsEmpty()) return {};
    std::vector<std::string> levels{Packed(picture)};
    while (levels.size() < MOST_LEVELS && std::max(picture.Width, picture.Height) > SMALLEST_SIDE) {
        picture = Halved(picture);
        levels.push_back(Packed(picture));
    }
    return levels;
}

}  // namespace

void WriteAtlas(BakeJob& job, const std::string& set, const std::vector<AtlasEntry>& entries) {
    std::vector<std::vector<std::string>> packed(entries.size());
    InParallel(entries.size(), [&](std::size_t i) { packed[i] = PackedLevels(entries[i].Picture); });

    std::string pack;
    auto sprites = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto levels = nlohmann::ordered_json::array();
        for (const std::string& level : packed[i]) {
            // Offset and length in bytes, noted before the level is added, while the end of the
            // pack is still its start.
            levels.push_back({pack.size(), level.size()});
            pack += level;
        }
        const auto& [name, picture, border] = entries[i];
        sprites[name] = {{"Size", {picture.Width, picture.Height}},
                         {"Pivot", {picture.Pivot.x, picture.Pivot.y}},
                         {"PixelsPerUnit", picture.Density},
                         {"Border", border},
                         {"Levels", levels}};
    }
    job.Write("Atlases/" + set + ".pack", pack);
    job.WriteJson("Atlases/" + set, {{"Sprites", sprites}});
}

}  // namespace quelora
