#pragma once

#include <string>
#include <vector>

#include "bake/maps/MapSource.h"

namespace quelora {

/// The objects that a list of entries comes to.
struct MapLayout {
    /// A building comes before what stands in it.
    std::vector<PlacedObject> Objects;
    /// Lines of "file:line: message".
    std::vector<std::string> Warnings;

    /// The result points into `map`.
    static MapLayout Of(MapSource& map, const std::vector<MapEntry>& entries);
};

}  // namespace quelora
