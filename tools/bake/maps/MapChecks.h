#pragma once

#include <string>
#include <vector>

#include "bake/maps/PlacedObject.h"

namespace quelora {

/// Refuses objectives that are too many, have twins or no usable hint, are hidden too well or lose a tap on their
/// middle to a neighbour.
void CheckObjectives(PlacedObjects objects);

/// What looks like a slip, but may be meant, as lines of "file:line: message".
std::vector<std::string> FindOddities(PlacedObjects objects);

}  // namespace quelora
