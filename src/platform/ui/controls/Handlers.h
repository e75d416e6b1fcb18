#pragma once

#include "platform/base/Math.h"

// What a component derives from, beside `Component`, to hear from the `EventSystem`. Unless it says otherwise, an
// event goes to the nearest object at or above the graphic under the pointer that has a handler for it, and there to
// every such handler.
namespace quelora {

/// Positions are screen pixels.
struct PointerEvent {
    Vec2 Position{0};
    /// The movement since the last frame.
    Vec2 Delta{0};
    Vec2 PressPosition{0};
    /// 2 for the second press of a double click, and so on.
    int ClickCount = 0;
};

/// Told on the object under the pointer and on all its ancestors. A finger hovers for as long as it is down.
struct HoverHandler {
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// Up goes to whoever had the down, wherever the pointer is by then; it comes early when another object's drag
/// takes the press over.
struct PressHandler {
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
};

struct ClickHandler {
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

/// A drag goes to the nearest handler above the press that wants it, and costs the press its click.
struct DragHandler {
    virtual ~DragHandler() = default;
    /// Told to every handler above a new press.
    virtual void OnDragPossible() {}
    /// Asked in every frame of a press until someone says yes.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(Vec2 notches) = 0;
};

/// Told on the object that gains or loses the selection.
struct SelectionHandler {
    virtual ~SelectionHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

/// Told on the selected object by `EventSystem::Submit`.
struct SubmitHandler {
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

}  // namespace quelora
