/*
 * Works out sizes and anchor points against the parent's LocalRect, which ParentRect fetches, or
 * replaces with a default Rect when there is none. A stretched rectangle therefore climbs through
 * its ancestors.
 */
#include "platform/scene/RectTransform.h"

#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(RectTransform);

void RectTransform::Describe(Fields& fields) {
    fields("AnchorMin", AnchorMin)("AnchorMax", AnchorMax)("Pivot", Pivot);
    fields("AnchoredPosition", AnchoredPosition)("SizeDelta", SizeDelta);
}

Vec2 RectTransform::Size() const {
    // With anchors 0 and 1 in a parent 800 wide, a SizeDelta of -20 gives 780. Equal anchors need
    // no parent lookup.
    return AnchorMin == AnchorMax ? SizeDelta : ParentRect().Size() * (AnchorMax - AnchorMin) + SizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    SizeDelta = size - ParentRect().Size() * (AnchorMax - AnchorMin);
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * Pivot, size * (1.0f - Pivot)};
}

Rect RectTransform::WorldRect() const {
    return Object().LocalToWorld() * LocalRect();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SizeDelta = max - min;
    // Inverts OffsetMin: min 10, max 110 and pivot 0.5 give size 100 and position 60.
    AnchoredPosition = min + SizeDelta * Pivot;
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min + parent.Size() * (AnchorMin + (AnchorMax - AnchorMin) * Pivot);
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    return parent && parent->GetRect() ? parent->GetRect()->LocalRect() : Rect();
}

}  // namespace quelora
