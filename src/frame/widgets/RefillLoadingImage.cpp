/*
 * Adds the frame's time to the image's fill amount on every frame.
 */
#include "frame/widgets/RefillLoadingImage.h"

#include "platform/base/Time.h"
#include "platform/scene/Fields.h"
#include "platform/ui/graphics/Image.h"

namespace quelora {

REGISTER_COMPONENT(RefillLoadingImage);

void RefillLoadingImage::Describe(Fields& fields) {
    fields("RefillImage", RefillImage);
}

void RefillLoadingImage::OnFrame() {
    if (!RefillImage) return;
    const float fill = RefillImage->FillAmount + Time::Delta();
    // From 0.99, a frame of 0.02 seconds would give 1.01, so the fill restarts at 0.
    RefillImage->FillAmount = fill > 1 ? 0 : fill;
}

}  // namespace quelora
