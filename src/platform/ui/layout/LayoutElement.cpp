/*
 * Stores the size limits of an object for each axis and hands them to the layout code, which need
 * not care whether the object has a layout element.
 */
#include "platform/ui/layout/LayoutElement.h"

#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Describe(Fields& fields) {
    fields("MinWidth", Width.Min)("PreferredWidth", Width.Preferred)("MaxWidth", Width.Max);
    fields("MinHeight", Height.Min)("PreferredHeight", Height.Preferred)("MaxHeight", Height.Max);
    fields("FlexibleWidth", Width.Flexible)("FlexibleHeight", Height.Flexible)("IgnoreLayout", IgnoreLayout);
}

const LayoutElement::Limits& LayoutElement::LimitsOf(const SceneObject& object, Axis axis) {
    // Static, so that the returned reference stays valid after the call.
    static const Limits none;
    const auto* element = object.GetComponent<LayoutElement>();
    if (!element) return none;
    return axis == Axis::Horizontal ? element->Width : element->Height;
}

}  // namespace quelora
