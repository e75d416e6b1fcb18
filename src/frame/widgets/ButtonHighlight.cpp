#include "frame/widgets/ButtonHighlight.h"

#include "platform/scene/Fields.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/controls/InputField.h"

namespace quelora {

REGISTER_COMPONENT(ButtonHighlight);

void ButtonHighlight::OnPointerEnter(const PointerEvent&) {
    // A mouse that is brushed aside must not take the keys from someone who is typing.
    const SceneObject* selected = EventSystem::Selected();
    if (selected && !selected->GetComponent<InputField>()) EventSystem::SetSelected(&Object());
    OnPointerEntered.Raise(Object());
}

}  // namespace quelora
