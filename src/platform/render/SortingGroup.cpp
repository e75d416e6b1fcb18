/*
 * Registers the group, which adds no behaviour to its base class.
 */
#include "platform/render/SortingGroup.h"

#include "platform/scene/ComponentTypes.h"

namespace quelora {

REGISTER_COMPONENT(SortingGroup);

}  // namespace quelora
