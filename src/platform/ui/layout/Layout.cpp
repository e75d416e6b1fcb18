/*
 * Sizes and places a tree of objects in two passes, widths before heights, because the height of
 * wrapped text depends on its settled width. In each pass an object's fitter sets its size, and
 * then its layout group arranges the children.
 */
#include "platform/ui/layout/Layout.h"

#include <algorithm>

#include "platform/scene/RectTransform.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace quelora {

namespace {

bool IsFitted(const SceneObject& object, Axis axis) {
    const auto* fitter = object.GetComponent<ContentSizeFitter>();
    return fitter && fitter->IsEnabled() && (axis == Axis::Horizontal ? fitter->Horizontal : fitter->Vertical);
}

void Settle(const SceneObject& object, Axis axis) {
    RectTransform* rect = object.GetRect();
    if (!rect) return;
    if (IsFitted(object, axis)) {
        Vec2 size = rect->Size();
        Along(axis, size) = Layout::OwnSize(*rect, axis);
        rect->SetSize(size);
    }
    // Comes after the fitter, since the group reads the rectangle's size to find its room.
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->IsEnabled()) group->Arrange(axis);
}

}  // namespace

void Layout::Rebuild(SceneObject& root) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        root.VisitTree([axis](const SceneObject& object) { Settle(object, axis); });
    }
}

std::optional<float> Layout::PreferredSize(const SceneObject& object, Axis axis) {
    const auto& limits = LayoutElement::LimitsOf(object, axis);
    std::optional<float> size = limits.Preferred;
    if (const auto* source = object.GetComponent<LayoutSource>(); source && !size) size = source->PreferredSize(axis);
    // A minimum alone is enough to ask for a size, while a maximum alone is not. Applied last, the
    // maximum wins if the two conflict.
    if (limits.Min) size = std::max(size.value_or(0), *limits.Min);
    if (limits.Max && size) size = std::min(*size, *limits.Max);
    return size;
}

float Layout::OwnSize(const RectTransform& rect, Axis axis) {
    const float present = Along(axis, rect.Size());
    // Lets a parent group learn a child's fitted size before the child's fitter has run. A fitter
    // with nothing to go by keeps the present size.
    return IsFitted(rect.Object(), axis) ? PreferredSize(rect.Object(), axis).value_or(present) : present;
}

}  // namespace quelora
