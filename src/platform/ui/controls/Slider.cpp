/*
 * Keeps a number within a range and mirrors it in the anchors of the fill and the handle. A press
 * measures the grip, and a drag turns the pointer into a fraction of the track and passes the
 * result to `SetValue`. That leaves the clamping and the anchors to `SetValueSilently` and raises
 * the event only if the stored value differs afterwards.
 */
#include "platform/ui/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Fields.h"
#include "platform/ui/controls/Track.h"

namespace quelora {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("MinValue", MinValue)("MaxValue", MaxValue)("WholeNumbers", WholeNumbers)("Value", _value);
    fields("Fill", Fill)("Handle", Handle);
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    SetValueSilently(_value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) OnValueChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
    // Rounds first and clamps after, so a fractional limit wins over whole numbers: with a maximum
    // of 2.5, 2.6 rounds to 3 and ends at 2.5.
    _value = std::max(MinValue, std::min(WholeNumbers ? std::round(value) : value, MaxValue));
    // An empty range gives 0 instead of a division by zero.
    const float fraction = MaxValue > MinValue ? (_value - MinValue) / (MaxValue - MinValue) : 0;
    if (Fill) Fill->AnchorMax.x = fraction;
    if (Handle) Handle->AnchorMin.x = Handle->AnchorMax.x = fraction;
}

Selectable* Slider::FindNeighbour(Heading heading) const {
    return heading == Heading::Left || heading == Heading::Right ? nullptr : Selectable::FindNeighbour(heading);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (Handle) _grip = Track::Grip(*Handle, event.Position, 0);
    // A press beside the handle fetches it at once, while one on it waits for a drag.
    if (_grip == 0) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Handle || !IsUsable()) return;
    // With the handle's middle at 100, a press at 96 gives a grip of 4, and a drag to 150 then
    // counts as 154.
    SetValue(Lerp(MinValue, MaxValue, Track::FractionAt(*Handle, event.Position.x + _grip, 0)));
}

}  // namespace quelora
