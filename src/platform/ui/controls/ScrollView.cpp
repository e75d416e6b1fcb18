/*
 * Moves the content by changing its anchored position, and keeps it within its ends. Drags,
 * glides, the wheel, the scrollbar and key selection all pass through `MoveBy`, which clamps the
 * step and ends motion that runs into an end. Two pieces of state carry movement from frame to
 * frame: a velocity, measured while dragging and spent afterwards, and a distance still owed to
 * the wheel. Jumps to a given place clear both first, or the leftover motion would carry the
 * content away again.
 */
#include "platform/ui/controls/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/controls/Scrollbar.h"

namespace quelora {

REGISTER_COMPONENT(ScrollView);

namespace {

// Lengths are canvas units; a rate is how many times a second something shrinks by the factor e.
constexpr float DRAG_THRESHOLD = 10;
// After one second of gliding about 5% of the speed is left, as e^-3 is 0.05.
constexpr float GLIDE_DECAY_RATE = 3;
constexpr float SPEED_SMOOTHING_RATE = 25;
constexpr float WHEEL_EASING_RATE = 22;
// In units per second; below this a glide ends.
constexpr float SLOWEST_GLIDE = 12;
constexpr float NEGLIGIBLE_LENGTH = 0.5f;
constexpr float REVEAL_MARGIN = 8;

float ShareLeftAfterFrame(float rate) {
    // Exponential, so the result does not depend on the frame rate: two frames of 0.01 seconds
    // shrink a value as much as one of 0.02.
    return std::exp(-rate * Time::Delta());
}

float Length(Vec2 vector) {
    return Distance(vector, Vec2(0));
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("Content", Content)("Horizontal", Horizontal)("Vertical", Vertical)("Sensitivity", Sensitivity);
    fields("FollowSelection", FollowSelection)("Bar", Bar);
}

Rect ScrollView::ViewBounds() const {
    return Content->Object().Parent()->GetRect()->LocalRect();
}

Rect ScrollView::ContentBounds() const {
    // Brought into the viewport's space, so that a scaled content is compared at the size it is
    // seen.
    return Content->Object().LocalToParent() * Content->LocalRect();
}

Vec2 ScrollView::Travel() const {
    if (!Content) return Vec2(0);
    // Content of 1000 in a view of 400 can travel 600. An excess of half a unit or less counts as
    // none, so rounding does not make a fitting list scroll.
    const Vec2 excess = ContentBounds().Size() - ViewBounds().Size();
    return {Horizontal && excess.x > NEGLIGIBLE_LENGTH ? excess.x : 0,
            Vertical && excess.y > NEGLIGIBLE_LENGTH ? excess.y : 0};
}

Vec2 ScrollView::ToViewUnits(Vec2 pixels) const {
    const Affine toView = Content->Object().Parent()->LocalToWorld().Inverse();
    // An offset must not pick up the viewport's position, so the translation is taken off again.
    return toView * pixels - toView.Origin;
}

Vec2 ScrollView::Clamped(Vec2 position) const {
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? Horizontal : Vertical)) continue;
        // The anchored position at which the content's low edge meets the view's. Content longer
        // than the view has negative room: at -600 it may lie from `flushLow` - 600 to `flushLow`.
        // With 100 to spare and a pivot of 1, it rests at `flushLow` + 100, against the high edge.
        const float flushLow = Content->AnchoredPosition[axis] + view.Min[axis] - content.Min[axis];
        const float room = view.Size()[axis] - content.Size()[axis];
        position[axis] =
            room >= 0 ? flushLow + room * Content->Pivot[axis] : std::clamp(position[axis], flushLow + room, flushLow);
    }
    return position;
}

Vec2 ScrollView::Progress() const {
    // Vertical progress counts from the top: with a travel of 600 and the content's top 150 above
    // the view's, it is 0.25.
    const Vec2 travel = Travel();
    return {travel.x > 0 ? (ViewBounds().Min.x - ContentBounds().Min.x) / travel.x : 0,
            travel.y > 0 ? (ContentBounds().Max.y - ViewBounds().Max.y) / travel.y : 0};
}

void ScrollView::SetProgress(Vec2 progress) {
    StopMovement();
    // Progress to the right moves the content left, and progress down moves it up, hence the
    // signs. From 0.25 to 0.5 of 600 it rises by 150.
    MoveBy((progress - Progress()) * Travel() * Vec2(-1, 1));
}

Vec2 ScrollView::VisibleShare() const {
    const Vec2 travel = Travel();
    Vec2 share(1);
    for (const int axis : {0, 1}) {
        // A travel of 600 in a content of 1000 leaves a share of 0.4.
        if (travel[axis] > 0) share[axis] -= travel[axis] / ContentBounds().Size()[axis];
    }
    return share;
}

void ScrollView::Reveal(const RectTransform& item) {
    if (!Content) return;
    const Rect view = ViewBounds();
    const Rect area = Content->Object().Parent()->LocalToWorld().Inverse() * item.WorldRect();
    Vec2 step(0);
    for (const int axis : {0, 1}) {
        const float cutLow = view.Min[axis] - area.Min[axis];
        const float cutHigh = area.Max[axis] - view.Max[axis];
        // An item cut by 20 at the low end moves by 28, margin included. One that is cut at both
        // ends is larger than the view and stays put on that axis.
        if (cutLow > 0 && cutHigh <= 0) step[axis] = cutLow + REVEAL_MARGIN;
        if (cutHigh > 0 && cutLow <= 0) step[axis] = -cutHigh - REVEAL_MARGIN;
    }
    if (step == Vec2(0)) return;
    StopMovement();
    MoveBy(step);
}

void ScrollView::MoveBy(Vec2 step) {
    if (!Content) return;
    const Vec2 wanted = Content->AnchoredPosition + step * Vec2(Horizontal, Vertical);
    const Vec2 allowed = Clamped(wanted);
    for (const int axis : {0, 1}) {
        // Stopped by an end, the axis gives up its motion; the other axis keeps its own.
        if (std::abs(allowed[axis] - wanted[axis]) > NEGLIGIBLE_LENGTH) _velocity[axis] = _wheelDistance[axis] = 0;
    }
    Content->AnchoredPosition = allowed;
}

void ScrollView::StopMovement() {
    _velocity = _wheelDistance = Vec2(0);
}

void ScrollView::EndDrag() {
    _dragging = false;
    StopMovement();
    // Otherwise the same press could begin another drag on its next move.
    EventSystem::ForbidDrag();
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollView::OnFrame() {
    if (!Content) return;
    // The order matters: the bar comes last, so it shows where this frame's movement has left the
    // content.
    if (!_dragging) Glide();
    if (FollowSelection) FollowNewSelection();
    if (Bar) Bar->Follow(*this);
}

void ScrollView::Glide() {
    // Decay alone would never reach zero, so a slow glide is cut off.
    _velocity *= Length(_velocity) < SLOWEST_GLIDE ? 0 : ShareLeftAfterFrame(GLIDE_DECAY_RATE);
    const bool isLastStep = Length(_wheelDistance) < NEGLIGIBLE_LENGTH;
    // At 60 frames a second about 31% of the remaining way is covered per frame: of 80 units, some
    // 25 in the first. The last half unit is taken whole.
    const Vec2 wheelStep = _wheelDistance * (isLastStep ? 1 : 1 - ShareLeftAfterFrame(WHEEL_EASING_RATE));
    // Deducted before moving, because `MoveBy` may clear what is left.
    _wheelDistance -= wheelStep;
    MoveBy(_velocity * Time::Delta() + wheelStep);
}

void ScrollView::FollowNewSelection() {
    SceneObject* selected = EventSystem::Selected();
    if (selected == _lastSelection.Get()) return;
    // Remembered even if it is not revealed, so that a selection is followed once and the user can
    // scroll away from it.
    _lastSelection = selected;
    if (!selected || !selected->GetRect() || !selected->IsBelow(&Content->Object())) return;
    if (!EventSystem::WasSelectedByPointer()) Reveal(*selected->GetRect());
}

void ScrollView::OnDragPossible() {
    // A touch halts a gliding list even if no drag comes of it.
    StopMovement();
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    if (!Content) return false;
    const Vec2 travel = Travel();
    const Vec2 moved = ToViewUnits(event.Position - event.PressPosition);
    // Only an axis with some travel counts, so a sideways drag on a vertical list is left for
    // another handler.
    return (travel.x > 0 && std::abs(moved.x) > DRAG_THRESHOLD) || (travel.y > 0 && std::abs(moved.y) > DRAG_THRESHOLD);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    StopMovement();
    _dragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging || !Content) return;
    const Vec2 step = ToViewUnits(event.Delta);
    // A moving average steadies the speed: at 60 frames a second about 66% of the old value stays.
    // Without elapsed time there is no speed to measure.
    if (Time::Delta() > 0) _velocity = Lerp(step / Time::Delta(), _velocity, ShareLeftAfterFrame(SPEED_SMOOTHING_RATE));
    MoveBy(step);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // The velocity is kept, and `Glide` spends it from the next frame on.
    _dragging = false;
}

void ScrollView::OnScroll(Vec2 notches) {
    // Most mice have one wheel, so a strip takes it for its own axis.
    const float sideways = Vertical ? -notches.x : notches.y - notches.x;
    // The wheel takes over from a glide. One notch of -1 at a sensitivity of 80 adds 80 upwards,
    // which shows what lies further down.
    _velocity = Vec2(0);
    _wheelDistance += Vec2(sideways, -notches.y) * Sensitivity;
}

}  // namespace quelora
