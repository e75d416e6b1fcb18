/*
 * Reads single compressed pictures out of a pack file, which is opened at the first request and
 * kept open.
 */
#include "platform/render/PicturePack.h"

#include <fcntl.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <memory>

#include "platform/base/Log.h"
#include "platform/storage/Resources.h"

namespace quelora {
namespace {

bool Decompress(std::string_view packed, std::span<std::uint8_t> pixels) {
    static const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    // On failure zstd returns an error code in place of a size, so one comparison catches both
    // errors and short output.
    return ZSTD_decompressDCtx(context.get(), pixels.data(), pixels.size(), packed.data(), packed.size()) ==
           pixels.size();
}

}  // namespace

PicturePack::~PicturePack() {
    if (_file >= 0) close(_file);
}

void PicturePack::Unpack(Span span, std::span<std::uint8_t> pixels) {
    if (_file < 0) _file = open(Resources::FileOf(_resourcePath, ".pack").c_str(), O_RDONLY | O_CLOEXEC);
    // Capped at the most that zstd needs for so many bytes, which bounds the allocation whatever
    // length the span gives.
    std::string packed(std::min(span.Length, ZSTD_compressBound(pixels.size())), '\0');
    const bool isRead =
        pread(_file, packed.data(), packed.size(), static_cast<off_t>(span.Offset)) == std::ssize(packed);
    if (isRead && Decompress(packed, pixels)) return;

    Log::Error("A picture of {} cannot be read", _resourcePath);
    // Clears whatever a failed attempt left half written.
    std::ranges::fill(pixels, 0);
}

}  // namespace quelora
