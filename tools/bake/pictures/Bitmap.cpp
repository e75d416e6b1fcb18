/*
 * Cuts a bitmap down to its painted part and encodes bitmaps as PNG.
 */
#include "bake/pictures/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace quelora {

Bitmap Bitmap::Trimmed(int margin) const {
    // The bounds start inside out, so `right` is still -1 if no pixel was painted.
    int left = Width, top = Height, right = -1, bottom = -1;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (At(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};

    const int width = right - left + 1, height = bottom - top + 1;
    Bitmap trimmed(width + 2 * margin, height + 2 * margin);
    // Moves the pivot with the cut, so the picture keeps its place: with the pivot at 50, `left`
    // at 30 and a margin of 2 it becomes 50 - 28 = 22.
    trimmed.Pivot = Pivot - Vec2(left - margin, top - margin);
    trimmed.Density = Density;
    for (int y = 0; y < height; ++y) {
        std::copy_n(&Pixels[std::size_t(top + y) * Width + left], width, &trimmed.At(margin, margin + y));
    }
    return trimmed;
}

std::string Bitmap::ToPng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = Width;
    image.height = Height;
    // The pixels are whole 32-bit numbers, whose lowest byte, blue, comes first in memory on a
    // little-endian machine.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    image.flags = PNG_IMAGE_FLAG_FAST;

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, Pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    // The size was an upper bound until libpng replaced it with the bytes written.
    bytes.resize(size);
    return bytes;
}

}  // namespace quelora
