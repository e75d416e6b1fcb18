#include "platform/render/PicturePack.h"

#include <zstd.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/storage/Resources.h"

namespace quelora {

void PicturePack::Unpack(Span span, std::span<std::uint8_t> pixels) {
    if (!_file.is_open()) _file.open(Resources::FileOf(_resourcePath, ".pack"), std::ios::binary);
    std::string packed(std::min(span.Length, ZSTD_compressBound(pixels.size())), '\0');
    _file.clear();
    _file.seekg(static_cast<std::streamoff>(span.Offset)).read(packed.data(), std::ssize(packed));
    if (_file && ZSTD_decompress(pixels.data(), pixels.size(), packed.data(), packed.size()) == pixels.size()) return;

    Log::Error("A picture of {} cannot be read", _resourcePath);
    std::ranges::fill(pixels, 0);
}

}  // namespace quelora
