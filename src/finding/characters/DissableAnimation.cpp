/*
 * Finds the skeleton under its object once, then each frame freezes it while out of view and thaws
 * it when visible.
 */
#include "finding/characters/DissableAnimation.h"

#include "platform/render/Skeleton.h"
#include "platform/scene/ComponentTypes.h"

namespace quelora {

REGISTER_COMPONENT(DissableAnimation);

void DissableAnimation::OnFirstFrame() {
    _animation = Object().GetComponentInChildren<Skeleton>();
}

void DissableAnimation::OnFrame() {
    if (_animation) _animation->SetFrozen(!_animation->IsVisible());
}

}  // namespace quelora
