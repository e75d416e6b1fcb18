#pragma once

#include <string>
#include <vector>

#include "bake/job/AssetSources.h"

namespace quelora {

/// Captioned pictures of a period's objects, straight from their sources, for judging them.
struct ContactSheet {
    std::string Period;
    /// All of the period's objects if empty.
    std::vector<std::string> Names;
    /// If given, the sheet shows frames of this clip in place of every piece at rest.
    std::string ClipName;
    bool ShowsColliders = false;

    /// Writes `file` and, for what does not fit on it, the same name with "-2", "-3" and so on. Returns the files.
    std::vector<std::string> Write(AssetSources& sources, const std::string& file) const;
};

}  // namespace quelora
