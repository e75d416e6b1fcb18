/*
 * Subscribes to the button's highlight on the first frame and thaws or freezes all its listed
 * figures together as the pointer enters or leaves.
 */
#include "finding/characters/PointerEnteredSkeletonAnimation.h"

#include "frame/widgets/ButtonHighlight.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/graphics/SkeletonGraphic.h"

namespace quelora {

REGISTER_COMPONENT(PointerEnteredSkeletonAnimation);

void PointerEnteredSkeletonAnimation::Describe(Fields& fields) {
    fields("Skeletons", Skeletons);
}

void PointerEnteredSkeletonAnimation::OnFirstFrame() {
    if (auto* highlight = GetComponent<ButtonHighlight>()) {
        highlight->OnPointerEntered.Subscribe(this, [this](SceneObject&) { SetFrozen(false); });
        highlight->OnPointerExited.Subscribe(this, [this](SceneObject&) { SetFrozen(true); });
    }
    // No pointer event has come yet, so the start state is taken from the selection: a button
    // already selected starts moving, any other starts frozen.
    SetFrozen(EventSystem::Selected() != &Object());
}

void PointerEnteredSkeletonAnimation::SetFrozen(bool frozen) {
    for (const auto& skeleton : Skeletons) {
        if (skeleton) skeleton->SetFrozen(frozen);
    }
}

}  // namespace quelora
