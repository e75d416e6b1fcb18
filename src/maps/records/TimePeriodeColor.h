#pragma once

#include <array>
#include <cstdint>

namespace quelora {

/// One of the background colours of a map. Map files store the number.
enum class TimePeriodeColor { Color1, Color2, Color3, Color4, Color5 };

/// As 0xRRGGBB: grass, sand, snow, earth and jungle.
inline constexpr std::array<std::uint32_t, 5> BACKGROUND_COLORS = {0xa5cc73, 0xefd9a0, 0xe6eef4, 0xc9aa7c, 0x7fb685};

}  // namespace quelora
