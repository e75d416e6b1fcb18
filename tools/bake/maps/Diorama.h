#pragma once

#include "bake/maps/MapSource.h"

namespace quelora {

/// The picture of a map in the selection windows: a few of its objects on a floating island.
Bitmap DrawDiorama(MapSource& map);

}  // namespace quelora
