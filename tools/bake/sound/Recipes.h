#pragma once

#include "bake/sound/Layer.h"
#include "platform/base/Result.h"

namespace quelora::sound {

/// Reads a YAML text of effects. A failure starts with its line: "12: unknown field 'lenght'".
Result<std::vector<Recipe>> ReadRecipes(const std::string& yaml);

}  // namespace quelora::sound
