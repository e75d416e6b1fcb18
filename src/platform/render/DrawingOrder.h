#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace quelora {

class Renderer;

/// The active renderers that reach into `view`, back to front, by the rules of `Sortable` and `SortingGroup`.
std::vector<const Renderer*> DrawingOrder(const Rect& view);

}  // namespace quelora
