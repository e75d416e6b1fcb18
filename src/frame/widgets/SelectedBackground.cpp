/*
 * Leads all four hover and selection events to one switch for the image, so the latest event
 * decides its state.
 */
#include "frame/widgets/SelectedBackground.h"

#include "platform/scene/Fields.h"
#include "platform/ui/graphics/Image.h"

namespace quelora {

REGISTER_COMPONENT(SelectedBackground);

void SelectedBackground::Describe(Fields& fields) {
    fields("BackgroundImage", BackgroundImage);
}

void SelectedBackground::Show(bool shown) {
    if (BackgroundImage) BackgroundImage->SetEnabled(shown);
}

}  // namespace quelora
