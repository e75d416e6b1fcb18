/*
 * Waits one frame after being enabled, then makes its own object the event system's selection.
 */
#include "frame/widgets/RequestHighlight.h"

#include "platform/scene/Fields.h"
#include "platform/ui/controls/EventSystem.h"

namespace quelora {

REGISTER_COMPONENT(RequestHighlight);

Routine RequestHighlight::SelectNextFrame() {
    co_await NextFrame();
    EventSystem::SetSelected(&Object());
}

}  // namespace quelora
