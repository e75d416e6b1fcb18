/*
 * Sets the label either to its resting position, read on the first frame, or to a fixed offset
 * from it, so repeated presses never add up.
 */
#include "frame/widgets/ButtonPos.h"

#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"

namespace quelora {

REGISTER_COMPONENT(ButtonPos);

void ButtonPos::Describe(Fields& fields) {
    fields("offsetX", offsetX)("offsetY", offsetY)("textRect", textRect);
}

void ButtonPos::OnFirstFrame() {
    if (textRect) pos = textRect->AnchoredPosition;
}

void ButtonPos::Down() {
    if (textRect) textRect->AnchoredPosition = pos + Vec2(offsetX, -offsetY);
}

void ButtonPos::Up() {
    if (textRect) textRect->AnchoredPosition = pos;
}

}  // namespace quelora
