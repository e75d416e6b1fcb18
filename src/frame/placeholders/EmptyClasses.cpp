/*
 * Registers three component classes that have no behaviour of their own here.
 */
#include "frame/placeholders/EmptyClasses.h"

#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(XboxClass);
REGISTER_COMPONENT(SaveLoadTestingScript);
REGISTER_COMPONENT(TestCompression);

}  // namespace quelora
