/*
 * Applies the chosen scale, position and padding changes once, on the component's first frame.
 */
#include "frame/common/UIScaler.h"

#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"

namespace quelora {

REGISTER_COMPONENT(UIScaler);

void UIScaler::Describe(Fields& fields) {
    fields("Mobile", Mobile)("ScaleFullObject", ScaleFullObject)("Scale", Scale)("ScalePos", ScalePos);
    fields("AddPaddingLeftRight", AddPaddingLeftRight)("PaddingLeftRight", PaddingLeftRight);
}

void UIScaler::OnFirstFrame() {
    if (!Mobile) return;
    RectTransform& rect = *GetRect();
    if (ScaleFullObject) Object().LocalScale = Vec2(Scale);
    // Multiplies the present position, so a second run would scale it again: with 1.5, 100 becomes
    // 150 and then 225.
    if (ScalePos) rect.AnchoredPosition *= Scale;
    if (AddPaddingLeftRight) {
        // Replaces both horizontal offsets and passes the vertical ones back unchanged. A padding
        // of 20 gives 20 on the left and -20 on the right.
        rect.SetOffsets({PaddingLeftRight, rect.OffsetMin().y}, {-PaddingLeftRight, rect.OffsetMax().y});
    }
}

}  // namespace quelora
