/*
 * Walks from an object up to the root to decide on interaction: one enabled group that forbids it
 * is enough, and a group further down cannot allow it again.
 */
#include "platform/ui/graphics/CanvasGroup.h"

#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields("Alpha", Alpha)("Interactable", Interactable)("BlocksRaycasts", BlocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable) return false;
    }
    return true;
}

}  // namespace quelora
