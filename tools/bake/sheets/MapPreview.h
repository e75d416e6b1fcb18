#pragma once

#include <string>
#include <vector>

#include "bake/job/AssetSources.h"

namespace quelora {

/// A picture of a map straight from its sources, for laying it out.
struct MapPreview {
    /// "<Folder>/<Name>".
    std::string Name;
    /// The camera's place and half the height of its view; the whole map is shown if `Size` is 0.
    Vec2 At{0};
    float Size = 0;
    bool IsOpen = false, ShowsMarks = false, ShowsDiorama = false;

    /// Writes the picture, even of a map whose objectives would be refused, and returns remarks for its author.
    std::vector<std::string> Write(AssetSources& sources, const std::string& file) const;
};

}  // namespace quelora
