/*
 * Notes a request for a screenshot and drops the bytes held before.
 */
#include "frame/placeholders/GetScreenShot.h"

#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(GetScreenShot);

void GetScreenShot::DoScreenShot() {
    doScreenshot = true;
    screenShotBytes.clear();
}

}  // namespace quelora
