/*
 * Runs the interface's input once a frame: `ProcessInput` drops a selection that was switched off,
 * notes what is over the interface, follows one finger or else the mouse, sends the wheel and then
 * raises `KeysArrived`. A touch hovers, presses, drags and releases through the one `Pointer`; the
 * mouse branch moves and hovers it but presses nothing. `PointerIsSelecting` is set while hovering
 * and while a press selects, so that `SetSelected` can record whether the pointer moved the
 * selection.
 */
#include "platform/ui/controls/EventSystem.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/controls/Dispatch.h"
#include "platform/ui/controls/Pointer.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/graphics/Graphic.h"

namespace quelora {

using Dispatch::Nearest;
using Dispatch::Send;
using Dispatch::To;

namespace {

struct State {
    Pointer ThePointer;
    /// Only one finger works the interface, so that two buttons are never pressed at once.
    std::optional<int> Finger;
    std::vector<int> FingersOverUI;
    bool IsOverUI = false;

    Ref<SceneObject> Selection;
    bool SelectedByPointer = false;
    bool PointerIsSelecting = false;
    Event<> KeysArrived;
};

State& state = RunState<State>();

SceneObject* FrontObjectAt(Vec2 position) {
    const auto hits = Canvas::Raycast(position);
    return hits.empty() ? nullptr : &hits.front()->Object();
}

void NoteWhatIsOverUI() {
    state.FingersOverUI.clear();
    for (const Touch& touch : Input::Touches()) {
        if (FrontObjectAt(touch.Position)) state.FingersOverUI.push_back(touch.FingerId);
    }
    state.IsOverUI = Input::TouchCount() > 0 ? EventSystem::IsPointerOverUI(Input::Touches().front().FingerId)
                                             : Input::IsMouseInUse() && FrontObjectAt(Input::MousePosition());
}

std::optional<Touch> LeadingTouch() {
    for (const Touch& touch : Input::Touches()) {
        // A finger is taken on only when it touches down as the first in the list. One that was
        // second when the first lifted is past `Began` and is not picked up.
        const bool startsAfresh = touch.Phase == TouchPhase::Began && &touch == &Input::Touches().front();
        if (state.Finger ? touch.FingerId == *state.Finger : startsAfresh) return touch;
    }
    return std::nullopt;
}

void Hover(SceneObject* hit) {
    state.PointerIsSelecting = true;
    state.ThePointer.Hover(hit);
    state.PointerIsSelecting = false;
}

void SelectWhatIsPressed(SceneObject* hit) {
    SceneObject* control = Nearest<Selectable>(hit);
    const bool isUsable = control && control->GetComponent<Selectable>()->IsInteractable();
    state.PointerIsSelecting = true;
    EventSystem::SetSelected(isUsable ? control : nullptr);
    state.PointerIsSelecting = false;
}

void FollowTouch(const Touch& touch) {
    Pointer& pointer = state.ThePointer;
    // Kept in a `Ref` because handlers run between its uses and may destroy the object.
    const Ref<SceneObject> hit = FrontObjectAt(touch.Position);
    pointer.MoveTo(touch.Position);
    Hover(hit.Get());
    if (touch.Phase == TouchPhase::Began) {
        pointer.Cancel();
        state.Finger = touch.FingerId;
        // Selecting comes before pressing, since `InputField::OnPointerDown` places its caret only
        // in a field that is already being edited.
        SelectWhatIsPressed(hit.Get());
        pointer.Press(hit.Get());
    } else if (touch.Phase != TouchPhase::Ended) {
        pointer.Drag();
    } else {
        if (pointer.HasMoved()) pointer.Drag();
        state.Finger.reset();
        pointer.Release(hit.Get());
        if (!Input::IsMouseInUse()) Hover(nullptr);
    }
}

void FollowMouse() {
    // A finger still followed here went away without an `Ended`, so its press is cancelled, not
    // released.
    if (std::exchange(state.Finger, std::nullopt)) state.ThePointer.Cancel();
    state.ThePointer.MoveTo(Input::MousePosition());
    Hover(Input::IsMouseInUse() ? FrontObjectAt(Input::MousePosition()) : nullptr);
}

void SendWheel() {
    if (Input::Wheel() == Vec2(0)) return;
    Send<ScrollHandler>(Nearest<ScrollHandler>(FrontObjectAt(Input::MousePosition())), To::Active,
                        [](auto& handler) { handler.OnScroll(Input::Wheel()); });
}

}  // namespace

void EventSystem::ProcessInput() {
    // `Selected` hides an inactive object that the state still holds; clearing it here sends the
    // overdue `OnDeselect`.
    if (!Selected()) SetSelected(nullptr);
    NoteWhatIsOverUI();
    if (const auto touch = LeadingTouch()) {
        FollowTouch(*touch);
    } else {
        FollowMouse();
    }
    SendWheel();
    // Comes last, so that a press in this frame has already moved the selection when controls look
    // at the keys.
    state.KeysArrived.Raise();
}

Event<>& EventSystem::KeysArrived() {
    return state.KeysArrived;
}

SceneObject* EventSystem::Selected() {
    return state.Selection && state.Selection->IsActive() ? state.Selection.Get() : nullptr;
}

void EventSystem::SetSelected(SceneObject* object) {
    // Set even when the object stays the same, so that selecting it again by other means than the
    // pointer updates the answer.
    state.SelectedByPointer = state.PointerIsSelecting;
    // Exchanged before anyone is told, so `OnDeselect` handlers already see the new selection.
    const Ref<SceneObject> before = std::exchange(state.Selection, object);
    if (before.Get() == object) return;
    Send<SelectionHandler>(before.Get(), To::All, [](auto& handler) { handler.OnDeselect(); });
    // A handler above may have sent the selection somewhere else.
    if (state.Selection.Get() != object) return;
    Send<SelectionHandler>(object, To::Active, [](auto& handler) { handler.OnSelect(); });
}

bool EventSystem::WasSelectedByPointer() {
    return state.SelectedByPointer;
}

void EventSystem::Submit() {
    SceneObject* selected = Selected();
    const auto* control = selected ? selected->GetComponent<Selectable>() : nullptr;
    // A selected object without a `Selectable` still gets the submit; a blocked control does not.
    if (control && control->IsBlocked()) return;
    Send<SubmitHandler>(selected, To::Active, [](auto& handler) { handler.OnSubmit(); });
}

void EventSystem::ForbidDrag() {
    state.ThePointer.ForbidDrag();
}

bool EventSystem::IsPointerOverUI() {
    return state.IsOverUI;
}

bool EventSystem::IsPointerOverUI(int fingerId) {
    return std::ranges::find(state.FingersOverUI, fingerId) != state.FingersOverUI.end();
}

}  // namespace quelora
