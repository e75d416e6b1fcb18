/*
 * Turns a cursor near the screen's rim into camera movement, keeps it within bounds and picks its
 * picture. Two rectangles are measured: past `_dragArea` the camera is pushed, and `_edge` bounds
 * the cursor during a push. After the cursor has moved, CalculateEdgeDrag has to run before
 * LockInScreen, which would otherwise pull it back inside before a push could begin.
 * `_edgeDragging` carries the result from one to the other.
 */
#include "finding/cursor/CursorComponent.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "finding/cursor/PlayerManager.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "frame/widgets/UIRaycast.h"
#include "platform/device/Screen.h"
#include "platform/input/InputPlayer.h"
#include "platform/scene/Fields.h"
#include "platform/ui/graphics/Image.h"

namespace quelora {
namespace {

constexpr float STICK_DEAD_ZONE = 0.1f;
// LockInScreen leaves the cursor exactly on the far bound, and this much rounding beyond it does
// not count as a push.
constexpr float EDGE_SLACK = 0.001f;
/// In play no panels stand at the sides.
constexpr float SIDE_MARGIN_IN_PLAY = 0.25f;

// Fractions of (0.2, 0.1) on a 1920 x 1080 screen give margins of 384 and 108 pixels, but 96 and
// 108 while a map is played.
Rect ScreenInsetBy(Vec2 fractions) {
    if (GameManager::IsMapPlayed()) fractions.x *= SIDE_MARGIN_IN_PLAY;
    const Vec2 margin = fractions * Screen::Size();
    return {margin, Screen::Size() - margin};
}

bool IsStickMoved() {
    const InputPlayer& actions = *GameManager::Instance->InputPlayer;
    return std::abs(actions.Axis("Controller_MoveHorizontal")) > STICK_DEAD_ZONE ||
           std::abs(actions.Axis("Controller_MoveVertical")) > STICK_DEAD_ZONE;
}

}  // namespace

REGISTER_COMPONENT(CursorComponent);

void CursorComponent::Describe(Fields& fields) {
    fields("DragSprite", DragSprite)("ClickSprite", ClickSprite)("MoveSprite", MoveSprite)("PointSprite", PointSprite);
    fields("CursorImage", CursorImage)("EdgeDragSpeed", EdgeDragSpeed);
    fields("EdgeDragDistancePercentage", EdgeDragDistancePercentage)("EdgeDistancePercentage", EdgeDistancePercentage);
}

void CursorComponent::OnFirstFrame() {
    GameManager::Instance->PlayerInputComponent->ControllerChanged.Subscribe(this, &CursorComponent::ControllerUpdate);
    MeasureScreen();
}

void CursorComponent::OnFrame() {
    if (Screen::IsCursorVisible()) Screen::SetCursorVisible(false);
}

// Also moves ControllerPos to the centre, both on the first frame and when the first
// CalculateEdgeDrag measures again.
void CursorComponent::MeasureScreen() {
    _edge = ScreenInsetBy(EdgeDistancePercentage);
    _dragArea = ScreenInsetBy(EdgeDragDistancePercentage);
    PlayerManager::Instance->CenterCursorOnScreen();
}

void CursorComponent::FirstDrag() {
    MeasureScreen();
    _firstDrag = true;
}

void CursorComponent::CalculateEdgeDrag() {
    if (!_firstDrag) FirstDrag();
    const PlayerInput& input = *GameManager::Instance->PlayerInputComponent;
    // Both axes are worked out before they are joined: with the calls inside the `||`, a sideways
    // push would skip the vertical one.
    const bool sideways = PushCamera(0, input.CameraMoveHorizontal, input.CameraStopMoveHorizontal);
    const bool upOrDown = PushCamera(1, input.CameraMoveVertical, input.CameraStopMoveVertical);
    _edgeDragging = (sideways || upOrDown) && IsStickMoved();
}

bool CursorComponent::PushCamera(int axis, const Event<float>& move, const Event<>& stop) const {
    const float position = Object().Position()[axis];
    // The push grows with the distance past the margin: at 910 with a bound of 900 it is about 10,
    // which an EdgeDragSpeed of 0.5 turns into 5. Below the lower bound it is negative.
    const float past = position - std::clamp(position, _dragArea.Min[axis], _dragArea.Max[axis] + EDGE_SLACK);
    if (past != 0) {
        move.Raise(EdgeDragSpeed * past);
    } else if (_edgeDragging) {
        // `_edgeDragging` still holds the previous call's result here, so a cursor at rest inside
        // the margins raises no stops.
        stop.Raise();
    }
    return past != 0;
}

void CursorComponent::LockInScreen() {
    const Rect& area = _edgeDragging ? _edge : _dragArea;
    // Starts from the object's position and writes the result to both places, so that the next
    // stick movement goes on from the bound and not from a point beyond it.
    PlayerManager::Instance->ControllerPos = glm::clamp(Object().Position(), area.Min, area.Max);
    Object().SetPosition(PlayerManager::Instance->ControllerPos);
}

bool CursorComponent::ChooseState() {
    const bool clicks =
        UIRaycast::CheckIfOnSelectable() && GameManager::Instance->InputPlayer->IsHeld("DragSelectionControllerButton");
    const MouseState state = _mouseDragging ? MouseState::drag : clicks ? MouseState::Click : MouseState::point;
    // The exchange stores the new state and compares the old one with it. ControllerUpdate sets
    // `nothing`, which is not among the choices above, so the next call reports a change and the
    // picture is set anew.
    return std::exchange(_currentMouseState, state) != state;
}

void CursorComponent::ChangeSpriteController() {
    if (!ChooseState()) return;
    const bool clicks = _currentMouseState == MouseState::Click;
    CursorImage->Sprite = _mouseDragging ? DragSprite : clicks ? ClickSprite : PointSprite;
}

void CursorComponent::ChangeSpriteMouse() {
    if (!ChooseState()) return;
    const bool clicks = _currentMouseState == MouseState::Click;
    Screen::SetCursorShape(_mouseDragging ? CursorShape::Move : clicks ? CursorShape::Hand : CursorShape::Arrow);
}

}  // namespace quelora
