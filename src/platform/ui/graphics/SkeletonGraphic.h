#pragma once

#include <string>

#include "platform/render/Skeleton.h"
#include "platform/scene/Template.h"
#include "platform/ui/graphics/Graphic.h"

namespace quelora {

/// An animated figure of the world, shown in the interface: as large as fits, standing on the bottom edge.
class SkeletonGraphic : public Graphic {
public:
    /// Any template with a skeleton in it, such as a placeable object's.
    Template Figure;
    std::string Clip = "Idle";

    SkeletonGraphic() { RaycastTarget = false; }
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Draw(SpriteBatch& batch, const Rect& area, const Affine& place, quelora::Color tint) override;

    /// A frozen figure holds its pose.
    bool IsFrozen() const { return _skeleton.IsFrozen(); }
    void SetFrozen(bool isFrozen) { _skeleton.SetFrozen(isFrozen); }

private:
    /// On no object, so the camera never sees it.
    Skeleton _skeleton;
};

}  // namespace quelora
