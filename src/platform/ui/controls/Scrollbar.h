#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/Handlers.h"

namespace quelora {

class ScrollView;

/// Shows where a `ScrollView` stands, and moves it when it is pressed or dragged. It runs along its longer side.
class Scrollbar : public Component, public PressHandler, public DragHandler {
public:
    /// Its anchors along the bar are set; its parent is the track.
    Ref<RectTransform> Handle;

    void Follow(ScrollView& view);

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    /// 0 for x, 1 for y.
    int Axis() const;

    Ref<ScrollView> _view;
    /// From the pointer to the middle of the handle that it took hold of.
    float _grip = 0;
};

}  // namespace quelora
