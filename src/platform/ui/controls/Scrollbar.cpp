#include "platform/ui/controls/Scrollbar.h"

#include <algorithm>

#include "platform/scene/Fields.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Track.h"

namespace quelora {

REGISTER_COMPONENT(Scrollbar);

namespace {

/// Keeps the handle of a very long list large enough to take hold of.
constexpr float MIN_HANDLE_SHARE = 0.15f;

/// Between progress and a place on the track, either way: a list starts at the top, where y is greatest.
float Oriented(float fraction, int axis) {
    return axis == 0 ? fraction : 1 - fraction;
}

float HandleShare(const ScrollView& view, int axis) {
    return std::max(view.VisibleShare()[axis], MIN_HANDLE_SHARE);
}

}  // namespace

void Scrollbar::Describe(Fields& fields) {
    fields("Handle", Handle);
}

int Scrollbar::Axis() const {
    const Vec2 size = GetRect()->Size();
    return size.x > size.y ? 0 : 1;
}

void Scrollbar::Follow(ScrollView& view) {
    _view = view;
    const int axis = Axis();
    const float share = HandleShare(view, axis);
    Object().SetActive(share < 1);
    if (!Handle) return;
    Handle->AnchorMin[axis] = Oriented(view.Progress()[axis], axis) * (1 - share);
    Handle->AnchorMax[axis] = Handle->AnchorMin[axis] + share;
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    if (Handle) _grip = Track::Grip(*Handle, event.Position, Axis());
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (!_view || !Handle) return;
    const int axis = Axis();
    const float share = HandleShare(*_view, axis);
    if (share >= 1) return;
    const float middle = Track::FractionAt(*Handle, event.Position[axis] + _grip, axis);
    Vec2 progress = _view->Progress();
    progress[axis] = Oriented((middle - share / 2) / (1 - share), axis);
    _view->SetProgress(progress);
}

}  // namespace quelora
