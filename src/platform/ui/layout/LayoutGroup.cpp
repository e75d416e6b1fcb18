/*
 * Holds the arithmetic that layout groups share: which children take part, how much room the
 * padding leaves, where a block starts and how a child is pinned there. Offsets run rightwards
 * from the left edge and downwards from the top edge, and Place turns the latter into coordinates
 * that grow upwards.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/layout/LayoutElement.h"

namespace quelora {

Insets Insets::FromData(const DataNode& node) {
    if (node.IsNumber()) return {node.AsFloat(), node.AsFloat(), node.AsFloat(), node.AsFloat()};
    const auto [left, bottom, right, top] = ReadAs<std::array<float, 4>>(node);
    return {left, bottom, right, top};
}

void LayoutGroup::Describe(Fields& fields) {
    fields("Padding", Padding)("ChildAlignment", ChildAlignment);
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    for (const SceneObject* child : Object().Children()) {
        // A child that is switched off or destroyed takes no place, so the others close up.
        if (!child->IsActiveSelf() || child->IsDestroyed() || !child->GetRect()) continue;
        const auto* element = child->GetComponent<LayoutElement>();
        if (!element || !element->IgnoreLayout) children.push_back(child->GetRect());
    }
    return children;
}

float LayoutGroup::PaddingOn(Axis axis) const {
    return axis == Axis::Horizontal ? Padding.Left + Padding.Right : Padding.Top + Padding.Bottom;
}

float LayoutGroup::Room(Axis axis) const {
    return (GetRect() ? Along(axis, GetRect()->Size()) : 0) - PaddingOn(axis);
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const float edge = axis == Axis::Horizontal ? Padding.Left : Padding.Top;
    // With padding 10, room 200, length 120 and a factor of 0.5, the start is 10 + 80 * 0.5 = 50.
    // Content longer than the room makes the spare part negative and can start before the edge.
    return edge + (Room(axis) - length) * Along(axis, AlignmentFactors(ChildAlignment));
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float start, float length) {
    const bool isHorizontal = axis == Axis::Horizontal;
    // Both anchors meet at the left or top edge, so SizeDelta is the length itself and not an
    // addition to the parent's size.
    Along(axis, child.AnchorMin) = Along(axis, child.AnchorMax) = isHorizontal ? 0 : 1;
    Along(axis, child.SizeDelta) = length;
    // On the vertical axis, start 10 and length 30 put the lower edge at -40; a pivot of 0.5 then
    // gives the position -25.
    const float lowEdge = isHorizontal ? start : -start - length;
    Along(axis, child.AnchoredPosition) = lowEdge + length * Along(axis, child.Pivot);
}

}  // namespace quelora
