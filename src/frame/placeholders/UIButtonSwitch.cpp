/*
 * Registers the marker component and gives it no behaviour.
 */
#include "frame/placeholders/UIButtonSwitch.h"

#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(UIButtonSwitch);

}  // namespace quelora
