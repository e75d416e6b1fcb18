#pragma once

#include "bake/sound/Workshop.h"

namespace quelora::sound {

/// Bakes every recipe of the YAML files into `<Name>.wav`, all equally loud. Whatever else `folder` held is removed.
Result<> BakeEffects(const Workshop& workshop, const std::vector<std::filesystem::path>& recipeFiles,
                     const std::filesystem::path& folder);

}  // namespace quelora::sound
