#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/Handlers.h"

namespace quelora {

class Scrollbar;

/// Moves its content behind a viewport, by drag and wheel, never past the content's ends. Content smaller than the
/// viewport rests at the place that its pivot names. It needs a graphic, if only a clear one, to catch the pointer.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    /// Its parent is the viewport, which carries the mask.
    Ref<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;
    /// Canvas units for one notch of the wheel.
    float Sensitivity = 80;
    /// Scrolls to a control that keys have selected out of sight.
    bool FollowSelection = true;
    /// Shown while there is something to scroll.
    Ref<Scrollbar> Bar;

    /// How far it is scrolled on each axis: 0 at the left and at the top, 1 at the other end.
    Vec2 Progress() const;
    void SetProgress(Vec2 progress);
    /// The share of the content that the viewport shows, at most 1.
    Vec2 VisibleShare() const;
    /// Scrolls just far enough to show `item`.
    void Reveal(const RectTransform& item);
    /// The nearest anchored position to `position` that leaves no gap at the content's ends.
    Vec2 Clamped(Vec2 position) const;

    /// Ends the glide after a drag or a turn of the wheel.
    void StopMovement();
    /// Lets go of the pointer for the rest of this press.
    void EndDrag();
    bool IsDragging() const { return _dragging; }

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDragPossible() override;
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(Vec2 notches) override;

private:
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    /// How far the content can move on each axis.
    Vec2 Travel() const;
    Vec2 ToViewUnits(Vec2 pixels) const;
    void MoveBy(Vec2 step);
    void Glide();
    void FollowNewSelection();

    bool _dragging = false;
    Vec2 _velocity{0};
    /// What is left of the way that the wheel asked for.
    Vec2 _wheelDistance{0};
    Ref<SceneObject> _lastSelection;
};

}  // namespace quelora
