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

/// Writes every picture, at its full size and at each half of that, packed end to end in `Atlases/<set>.pack`, and
/// beside it the table that says where each lies. The game decodes only the sizes that it draws.
void WriteAtlas(BakeJob& job, const std::string& set, const std::vector<AtlasEntry>& entries);

}  // namespace quelora
