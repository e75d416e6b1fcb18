/*
 * Turns pointer positions and the objects under them into hover, press, drag and click calls on
 * handlers in the scene. A press settles who may receive the click and who is held down; a drag
 * that some handler wants then takes the press over and forfeits the click. Release and cancel
 * share one way out, which clears what was held before it notifies anyone. All calls pass the same
 * event, so `MoveTo` has to run before the calls that depend on the new position.
 */
#include "platform/ui/controls/Pointer.h"

#include <algorithm>
#include <utility>

#include "platform/base/Time.h"
#include "platform/device/Screen.h"
#include "platform/ui/controls/Dispatch.h"
#include "platform/ui/controls/Selectable.h"

namespace quelora {

using Dispatch::Nearest;
using Dispatch::Send;
using Dispatch::To;

namespace {

using Chain = std::vector<Ref<SceneObject>>;

// Measured from one press to the next, not from the release.
constexpr double DOUBLE_CLICK_SECONDS = 0.4;
/// How far a pointer may stray and still count as having stayed, in points of the desktop.
constexpr float SLOP = 10;

Chain WithAncestors(SceneObject* object) {
    Chain chain;
    for (; object; object = object->Parent()) chain.emplace_back(object);
    return chain;
}

bool Holds(const Chain& chain, const Ref<SceneObject>& object) {
    return std::ranges::find(chain, object) != chain.end();
}

}  // namespace

void Pointer::MoveTo(Vec2 position) {
    // The delta spans the time since the previous call: from x 100 to x 130 it is 30, and a second
    // call with the same position makes it 0.
    _event.Delta = position - std::exchange(_event.Position, position);
}

void Pointer::Hover(SceneObject* hit) {
    const Chain now = WithAncestors(hit);
    // The new chain is stored before any handler runs. Ancestors common to both chains hear
    // nothing, so moving between two children does not make their parent flicker.
    const Chain before = std::exchange(_hovered, now);
    for (const auto& left : before) {
        if (Holds(now, left)) continue;
        Send<HoverHandler>(left.Get(), To::All, [&](auto& handler) { handler.OnPointerExit(_event); });
    }
    for (const auto& entered : now) {
        if (Holds(before, entered)) continue;
        Send<HoverHandler>(entered.Get(), To::Active, [&](auto& handler) { handler.OnPointerEnter(_event); });
    }
}

void Pointer::Press(SceneObject* hit) {
    // Has to come first, since it compares with the position of the previous press, which the next
    // line overwrites.
    CountClicks();
    _event.PressPosition = _event.Position;
    _event.Delta = Vec2(0);
    _mayDrag = true;
    _underPress = WithAncestors(hit);
    _pressed = Nearest<PressHandler>(hit);
    _clickTarget = Nearest<ClickHandler>(hit);
    // A press on a slider that lies on a button is the slider's alone.
    if (_pressed && _clickTarget && !_clickTarget->IsBelow(_pressed.Get())) _clickTarget = nullptr;

    for (const auto& object : _underPress) {
        Send<DragHandler>(object.Get(), To::Active, [](auto& handler) { handler.OnDragPossible(); });
    }
    Send<PressHandler>(_pressed.Get(), To::Active, [&](auto& handler) { handler.OnPointerDown(_event); });
}

void Pointer::CountClicks() {
    // Presses at 1.0, 1.3 and 1.6 seconds in one place count 1, 2 and 3, since each is compared
    // with the one before; the next at 2.1 comes too late and counts 1.
    const bool followsLast = Time::Now() - _pressTime <= DOUBLE_CLICK_SECONDS && IsNear(_event.PressPosition);
    _event.ClickCount = followsLast ? _event.ClickCount + 1 : 1;
    _pressTime = Time::Now();
}

bool Pointer::IsNear(Vec2 position) const {
    // Positions are in pixels, so the slop grows with the density: at 2 it is 20 pixels.
    return Distance(position, _event.Position) <= SLOP * Screen::Density();
}

void Pointer::Drag() {
    if (_mayDrag && HasMoved()) BeginDragIfWanted();
    Send<DragHandler>(_dragged.Get(), To::Active, [&](auto& handler) { handler.OnDrag(_event); });
}

void Pointer::BeginDragIfWanted() {
    // Objects may have been destroyed since the press, so the search for a handler starts at the
    // innermost one that still exists.
    const auto innermost = std::ranges::find_if(_underPress, [](const auto& object) { return object.Get(); });
    if (innermost == _underPress.end()) return;
    _dragged = Nearest<DragHandler>(innermost->Get(), [&](auto& handler) { return handler.WantsDrag(_event); });
    // When nobody wants the drag yet, `_mayDrag` stays set and the handlers are asked again on the
    // next move, by which time a threshold may be passed.
    if (!_dragged) return;

    _mayDrag = false;
    _clickTarget = nullptr;
    // A button inside a list is let go when the list takes the drag. A control that drags itself
    // stays pressed until the end.
    if (_dragged != _pressed) SendUp();
    Send<DragHandler>(_dragged.Get(), To::Active, [&](auto& handler) { handler.OnBeginDrag(_event); });
}

void Pointer::SendUp() {
    // Cleared before sending, so the release is sent once even if a drag has already taken the
    // press over.
    const Ref<SceneObject> pressed = std::exchange(_pressed, nullptr);
    Send<PressHandler>(pressed.Get(), To::All, [&](auto& handler) { handler.OnPointerUp(_event); });
}

bool Pointer::EarnsClick(SceneObject* hit) const {
    if (!_clickTarget) return false;
    // Back over the same target, a click counts however far the pointer strayed in between.
    if (Nearest<ClickHandler>(hit) == _clickTarget.Get()) return true;
    // The layout may have moved the control from under a pointer that stayed where it was.
    const auto* control = _clickTarget->GetComponent<Selectable>();
    return IsNear(_event.PressPosition) && !(control && control->IsBlocked());
}

void Pointer::Release(SceneObject* hit) {
    // Taken before `Cancel` clears the target. The click goes out last, when the handlers have
    // already seen the press end.
    const Ref<SceneObject> clicked = EarnsClick(hit) ? _clickTarget : nullptr;
    Cancel();
    Send<ClickHandler>(clicked.Get(), To::Active, [&](auto& handler) { handler.OnPointerClick(_event); });
}

void Pointer::Cancel() {
    _mayDrag = false;
    _clickTarget = nullptr;
    SendUp();
    const Ref<SceneObject> dragged = std::exchange(_dragged, nullptr);
    Send<DragHandler>(dragged.Get(), To::All, [&](auto& handler) { handler.OnEndDrag(_event); });
}

}  // namespace quelora
