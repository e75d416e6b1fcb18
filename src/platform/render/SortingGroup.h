#pragma once

#include "platform/render/Sortable.h"

namespace quelora {

/// Keeps everything on and below its object together in the drawing order. Its own pieces come first, in the order of
/// the tree, and then the groups inside it, so what stands in a building is drawn over the building's inside.
class SortingGroup final : public Sortable {};

}  // namespace quelora
