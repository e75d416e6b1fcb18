/*
 * Draws a private copy of the skeleton found in a template, fitted into the graphic's rectangle.
 * The copy is made and its clip started at creation, so a Figure or Clip set later has no effect
 * on it.
 */
#include "platform/ui/graphics/SkeletonGraphic.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Figure", Figure)("Clip", Clip);
}

void SkeletonGraphic::OnCreate() {
    const SceneObject* root = Figure.Root();
    Skeleton* original = root ? root->GetComponentInChildren<Skeleton>() : nullptr;
    if (!original) return Log::Warning("{} has no skeleton to show", Object().Path());
    Fields::Of(_skeleton).CopyFrom(Fields::Of(*original), Copies());
    _skeleton.Clear();
    _skeleton.Play(Clip);
}

void SkeletonGraphic::Draw(SpriteBatch& batch, const Rect& area, const Affine& place, quelora::Color tint) {
    const Rect bounds = _skeleton.LocalBounds();
    // Keeps the divisions below from dividing by zero.
    if (bounds.Width() <= 0 || bounds.Height() <= 0) return;
    // The tighter axis decides: bounds of 200 by 100 in an area of 100 by 100 give 0.5.
    const float scale = std::min(area.Width() / bounds.Width(), area.Height() / bounds.Height());
    const Vec2 origin = Vec2(area.Center().x, area.Min.y) - Vec2(bounds.Center().x, bounds.Min.y) * scale;
    _skeleton.DrawAt(batch, place * Affine::From(origin, 0, Vec2(scale)), Color * tint);
}

}  // namespace quelora
