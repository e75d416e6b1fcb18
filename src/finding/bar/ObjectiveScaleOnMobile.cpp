/*
 * Replaces the height of the bar and the place and size of the example objective with values from
 * its fields, once, on creation.
 */
#include "finding/bar/ObjectiveScaleOnMobile.h"

#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"

namespace quelora {

REGISTER_COMPONENT(ObjectiveScaleOnMobile);

void ObjectiveScaleOnMobile::Describe(Fields& fields) {
    fields("BottomBar", _bottomBar)("ExampleObjective", _exampleObjective)("NewBottomBarHeight", _newBottomBarHeight);
    fields("NewExamplePosition", _newExamplePosition)("NewExampleSizeDelta", _newExampleSizeDelta);
}

void ObjectiveScaleOnMobile::OnCreate() {
    // Applies both or neither. The new values default to zero, so set them wherever both rects are
    // linked.
    if (!_bottomBar || !_exampleObjective) return;
    _bottomBar->SetHeight(_newBottomBarHeight);
    _exampleObjective->Object().SetPosition(_newExamplePosition);
    _exampleObjective->SizeDelta = _newExampleSizeDelta;
}

}  // namespace quelora
