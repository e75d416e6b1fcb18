#pragma once

#include "platform/scene/Component.h"

namespace quelora {

/// The rectangle of a piece of the interface, hung on anchors in its parent's rectangle. The object's own position is
/// the pivot. Everything is worked out when asked for, so a change shows at once.
class RectTransform : public Component {
public:
    /// Fractions of the parent's rectangle.
    Vec2 AnchorMin{0.5f}, AnchorMax{0.5f};
    /// A fraction of its own rectangle.
    Vec2 Pivot{0.5f};
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition{0};
    /// Its size, less the space between the anchors.
    Vec2 SizeDelta{0};

    void Describe(Fields& fields) override;

    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    /// Around the pivot, in its own units.
    Rect LocalRect() const;
    /// In screen pixels.
    Rect WorldRect() const;

    /// From the lower left anchor to the lower left corner, and from the upper right anchor to that corner.
    Vec2 OffsetMin() const { return AnchoredPosition - SizeDelta * Pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Where `AnchoredPosition` is measured from, in the parent's units.
    Vec2 AnchorPoint() const;

private:
    Rect ParentRect() const;
};

}  // namespace quelora
