/*
 * Switches its object off on the first frame if it is marked for Android, unless the tvOS flag
 * exempts it.
 */
#include "frame/widgets/DisableObjectOnPlatform.h"

#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(DisableObjectOnPlatform);

void DisableObjectOnPlatform::Describe(Fields& fields) {
    fields("Platform", _platform)("TvOS", _tvOS);
}

void DisableObjectOnPlatform::OnFirstFrame() {
    if (!_tvOS && _platform == ConsoleType::Android) Object().SetActive(false);
}

}  // namespace quelora
