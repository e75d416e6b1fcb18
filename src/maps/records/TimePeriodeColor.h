#pragma once

namespace quelora {

/// One of the background colours of a map. Map files store the number.
enum class TimePeriodeColor { Color1, Color2, Color3, Color4, Color5 };

}  // namespace quelora
