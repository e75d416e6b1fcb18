#pragma once

#include <array>
#include <string>
#include <vector>

#include "bake/pictures/Bitmap.h"

namespace quelora {

class BakeJob;

struct AtlasEntry {
    std::string Name;
    Bitmap Picture;
    /// The edges that do not stretch, in pixels: left, bottom, right, top.
    std::array<float, 4> Border{};
};

/// Packs the pictures into pages and writes these with `Atlases/<set>`, which says where each is.
void WriteAtlas(BakeJob& job, const std::string& set, const std::vector<AtlasEntry>& entries);

}  // namespace quelora
