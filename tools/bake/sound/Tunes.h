#pragma once

#include "bake/sound/Workshop.h"

namespace quelora::sound {

/// Bakes an ABC score into a stereo loop, as loud as every other tune.
Result<> BakeTune(const Workshop& workshop, const std::filesystem::path& score, const std::filesystem::path& file);

}  // namespace quelora::sound
