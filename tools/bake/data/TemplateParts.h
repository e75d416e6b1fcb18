#pragma once

#include "bake/job/AssetSources.h"

namespace quelora {

/// Replaces every `use` in a template by the part of ui/parts/ that it names, with the node merged over it.
YamlNode ExpandParts(AssetSources& sources, YamlNode node);

/// Gives a node without a name this one.
void NameIfNameless(YamlNode& node, const std::string& name);

}  // namespace quelora
