#pragma once

#include "maps/records/SaveInfo.h"

namespace quelora {

/// A map of so many objects, three in twenty of them walking, which all stand within the widest view. They are drawn
/// by lot from the story maps, so that ground, buildings and small things are mixed as they are there.
SaveInfo CrowdedMap(int objects);

}  // namespace quelora
