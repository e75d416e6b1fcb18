#pragma once

#include "platform/ui/controls/Selectable.h"

namespace quelora {

/// A number chosen along a horizontal track. Its template field `Value` gives the first value.
class Slider : public Selectable, public DragHandler {
public:
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;
    /// Its right anchor follows the value.
    Ref<RectTransform> Fill;
    /// Both its horizontal anchors follow the value; its parent is the track.
    Ref<RectTransform> Handle;
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// Held within the range. Raises `OnValueChanged` when the value is new.
    void SetValue(float value);
    void SetValueSilently(float value);

    /// Left and right lead nowhere, which leaves those keys free to move the value.
    Selectable* FindNeighbour(Heading heading) const override;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    float _value = 0;
    /// From the pointer to the middle of the handle that it took hold of.
    float _grip = 0;
};

}  // namespace quelora
