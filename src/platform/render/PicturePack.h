#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quelora {

/// The file in which the pictures of one atlas lie end to end, each as its raw pixels in a Zstandard frame. Those
/// unpack many times faster than PNGs, so a change of zoom can bring in a screenful within one frame.
class PicturePack {
public:
    /// Where one picture lies in it.
    struct Span {
        std::size_t Offset, Length;
    };

    explicit PicturePack(std::string resourcePath) : _resourcePath(std::move(resourcePath)) {}
    PicturePack(const PicturePack&) = delete;
    ~PicturePack();

    /// Fills `pixels`. A picture that is damaged or of another size is logged, and comes back clear.
    void Unpack(Span span, std::span<std::uint8_t> pixels);

private:
    std::string _resourcePath;
    /// Opened when the first picture is needed.
    int _file = -1;
};

}  // namespace quelora
