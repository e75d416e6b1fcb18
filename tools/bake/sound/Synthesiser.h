#pragma once

#include <string_view>

#include "bake/sound/Layer.h"
#include "bake/sound/Signal.h"

namespace quelora::sound {

/// The mouth shapes of a voice: father, bed, see, law, boot, cat (A), about (E), and a closed mouth (m).
constexpr std::string_view VOWELS = "aeiouAEm";

/// One sounding of a layer other than notes, with every frequency multiplied by `pitch`. The same seed gives the
/// same sound.
Signal Synthesise(const Layer& layer, double pitch, unsigned seed);

/// The value at `progress`, which runs from 0 to 1.
double ValueAt(const Curve& curve, double progress);

}  // namespace quelora::sound
