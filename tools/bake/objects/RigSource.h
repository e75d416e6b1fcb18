#pragma once

#include <string>

#include "bake/job/AssetSources.h"

namespace quelora {

/// One file of rigs/: the clips that a family of objects shares.
struct RigSource {
    std::string Name;
    YamlNode Tree;

    static RigSource Read(AssetSources& sources, const std::string& name);

    /// Whether the game finds a clip when it asks for `animation`.
    bool HasClipFor(const std::string& animation) const;
    bool KnowsBone(const std::string& bone) const;
    /// The bone that `bone` hangs on unless the drawing says otherwise; "root" if the rig names none.
    std::string ParentOf(const std::string& bone) const;
};

}  // namespace quelora
