/*
 * Works out one state for a control and paints it on the target's tint and sprite, the focus ring
 * and the face. The pointer handlers merely set flags; the look follows when the state is next
 * shown, on enabling or on a frame. Selection is not stored here but asked of `EventSystem`, so
 * two controls cannot both believe they are selected.
 */
#include "platform/ui/controls/Selectable.h"

#include <utility>

#include "platform/base/Time.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/graphics/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"

namespace quelora {

REGISTER_COMPONENT(Selectable);

namespace {

constexpr double FLASH_SECONDS = 0.1;
constexpr float DISABLED_FACE_ALPHA = 0.55f;

// The normal look is passed apart, since sprites have none of their own in `Looks`.
template <class Look, class Looks>
Look LookOf(const Looks& looks, ControlState state, const Look& normal) {
    switch (state) {
        case ControlState::Hover: return looks.Hover;
        case ControlState::Pressed: return looks.Pressed;
        case ControlState::Focused: return looks.Focused;
        case ControlState::Disabled: return looks.Disabled;
        case ControlState::Normal: break;
    }
    return normal;
}

}  // namespace

void StateColors::Describe(Fields& fields) {
    fields("Normal", Normal)("Hover", Hover)("Pressed", Pressed)("Focused", Focused)("Disabled", Disabled);
}

void StateSprites::Describe(Fields& fields) {
    fields("Hover", Hover)("Pressed", Pressed)("Focused", Focused)("Disabled", Disabled);
}

void NavigationLinks::Describe(Fields& fields) {
    fields("Mode", Mode)("Up", Up)("Down", Down)("Left", Left)("Right", Right);
}

void Selectable::Describe(Fields& fields) {
    fields("Interactable", Interactable)("Target", Target)("Colors", Colors)("Sprites", Sprites);
    fields("FocusRing", FocusRing)("Face", Face)("PressDepth", PressDepth)("Navigation", Navigation);
}

bool Selectable::IsInteractable() const {
    // The control's own switch is not enough: a canvas group can forbid interaction as well.
    return Interactable && CanvasGroup::AllowsInteraction(Object());
}

bool Selectable::IsSelected() const {
    return EventSystem::Selected() == &Object();
}

void Selectable::Select() {
    EventSystem::SetSelected(&Object());
}

ControlState Selectable::State() const {
    // The order sets the priority. Disabled beats everything; a press shows while the pointer is
    // over the control, and once it slides off, the look falls back to focus or hover. Focus in
    // turn beats hover.
    if (!IsInteractable()) return ControlState::Disabled;
    if ((_pressed && _hovered) || Time::Now() < _flashUntil) return ControlState::Pressed;
    if (ShowsFocus()) return ControlState::Focused;
    return _hovered || _pressed ? ControlState::Hover : ControlState::Normal;
}

bool Selectable::ShowsFocus() const {
    // A control selected by the pointer shows no focus, as the user already knows where it is.
    return IsSelected() && !EventSystem::WasSelectedByPointer();
}

void Selectable::Flash() {
    // Gives the pressed look for a moment without any pointer holding the control down.
    _flashUntil = Time::Now() + FLASH_SECONDS;
}

void Selectable::OnCreate() {
    // A target that was set by hand is kept.
    if (!Target) Target = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Shown at once, so the control does not appear with the look it had when it was disabled.
    ShowState();
}

void Selectable::OnDisable() {
    // Otherwise the control could come back still pressed.
    _pressed = false;
    _flashUntil = 0;
}

void Selectable::OnFrame() {
    ShowState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _hovered = true;
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _hovered = false;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    _pressed = true;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _pressed = false;
}

void Selectable::ShowState() {
    const ControlState state = State();
    if (Target) Target->StateTint = LookOf(Colors, state, Colors.Normal);
    // Targets that are not images have no sprite to swap and get the tint alone.
    if (auto* image = dynamic_cast<Image*>(Target.Get())) image->OverrideSprite = LookOf(Sprites, state, Sprite());
    // Asks for focus rather than the focused state, so the ring stays on during a press.
    if (FocusRing) FocusRing->SetActive(state != ControlState::Disabled && ShowsFocus());
    if (Face) ShowFace(state);
}

void Selectable::ShowFace(ControlState state) {
    const float depth = state == ControlState::Pressed ? PressDepth : 0;
    // Moves the face by the change in depth, not to a fixed place. With a depth of 4 it sinks by 4
    // on the first pressed frame, by 0 on those after it, and rises by 4 on release, so a position
    // set elsewhere survives.
    const float sinking = depth - std::exchange(_sunk, depth);
    if (sinking != 0) Face->SetLocalPosition(Face->LocalPosition() - Vec2(0, sinking));
    if (auto* group = Face->GetComponent<CanvasGroup>()) {
        group->Alpha = state == ControlState::Disabled ? DISABLED_FACE_ALPHA : 1;
    }
}

}  // namespace quelora
