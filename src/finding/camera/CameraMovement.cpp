/*
 * Turns the player's input into pans and zooms of the main camera, held within the ground plane.
 * Most handlers only record a wish: a zoom value, a pan target or a grabbed point. OnFrame then
 * carries these out in a fixed order: a changed window shape, the drag, the key pans and last the
 * zoom. Positions are set through MoveWithin alone, which clamps them to Reach and forgets where
 * the camera was last sent.
 */
#include "finding/camera/CameraMovement.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

#include "finding/camera/DrawingCanvas.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "platform/base/Time.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/PlaneRenderer.h"
#include "platform/scene/ComponentTypes.h"

namespace quelora {
namespace {

constexpr int X = 0, Y = 1;
constexpr float MOST_PIXELS_OF_A_TAP = 10;
/// The strip of plane that zooming and panning by key leave beyond the view, in world units.
constexpr float EXTRA_BOUNDS = 1;
constexpr float MIDDLE_ZOOM_VALUE = 0.5f;
/// Change of the zoom value for one unit of the axis; with a gamepad, in a second.
constexpr float ZOOM_STEP = 0.05f, CONTROLLER_ZOOM_SPEED = 1;
/// Orthographic sizes a second.
constexpr float KEY_PAN_SPEED = 2;
constexpr float KEY_PAN_SHIFT_FACTOR = 2;
constexpr float KEY_PAN_ACCELERATION = 1.9f;
constexpr float TOUCH_PAN_DIVISOR = 12;

Vec2 WorldUnderPointer() {
    return CameraMovement::MainCamera()->ScreenToWorld(PlayerInput::GetInputPosition());
}

const DrawingCanvas* Ground() {
    return GameManager::Instance ? GameManager::Instance->CanvasPanel.Get() : nullptr;
}

// Blocks only the outward direction: with a reach of 3 and a position of 3.5, a positive direction
// is refused, while a negative one may still lead back.
bool LeadsFurtherOut(float direction, float position, float reach) {
    return (direction > 0 && position >= reach) || (direction < 0 && position <= -reach);
}

}  // namespace

REGISTER_COMPONENT(CameraMovement);

Camera* CameraMovement::MainCamera() {
    return Camera::Main();
}

void CameraMovement::OnCreate() {
    Instance = this;
}

void CameraMovement::OnFirstFrame() {
    if (!GameManager::Instance || !GameManager::Instance->HasPlayerInput) return;
    PlayerInput& input = *GameManager::Instance->PlayerInputComponent;
    input.CameraMoveZoom.Subscribe(this, &CameraMovement::CameraZoom);
    input.CameraMoveHorizontal.Subscribe(this, &CameraMovement::StartCameraMovementHorizontal);
    input.CameraStopMoveHorizontal.Subscribe(this, &CameraMovement::StopCameraMovementHorizontal);
    input.CameraMoveVertical.Subscribe(this, &CameraMovement::StartCameraMovementVertical);
    input.CameraStopMoveVertical.Subscribe(this, &CameraMovement::StopCameraMovementVertical);
    input.MiddleMouseButtonDown.Subscribe(this, &CameraMovement::BeginCameraDrag);
    input.MiddleMouseButtonUp.Subscribe(this, &CameraMovement::EndCameraDrag);
    input.SimpleCameraMovement.Subscribe(this, &CameraMovement::SimpleTouchMovement);
}

void CameraMovement::OnFrame() {
    // The view's width depends on the aspect, and so does the reach. The stored aspect starts at
    // 0, so this also runs in the first frame.
    if (std::exchange(_lastAspect, Screen::Aspect()) != Screen::Aspect()) KeepOnPlane();
    if (_isDragging) FollowGrab();
    if (_horizontalPan.IsRunning) Pan(_horizontalPan, X);
    if (_verticalPan.IsRunning) Pan(_verticalPan, Y);
    // Applied only on a change, because SetCameraZoom ends in MoveWithin, which would otherwise
    // drop the remembered position in every frame.
    if (_currentZoomValue != _previousZoomValue) {
        _previousZoomValue = _currentZoomValue;
        SetCameraZoom();
    }
}

float CameraMovement::GetCameraZoom() const {
    return MainCamera()->OrthographicSize;
}

void CameraMovement::EngageGameCamera() {
    // Both values are set, so that OnFrame sees no change and does not apply the zoom again. The
    // middle value gives an orthographic size of 6, halfway between 2 and 10.
    _currentZoomValue = _previousZoomValue = MIDDLE_ZOOM_VALUE;
    SetCameraZoom();
}

void CameraMovement::SetCameraPosition(Vec2 position, bool resetZoom) {
    // The zoom comes first because the reach depends on the size of the view. The position is
    // remembered last because MoveWithin clears it; what is kept is the unclamped wish, which a
    // larger plane may later allow.
    if (resetZoom) EngageGameCamera();
    MoveWithin(position, 0);
    _sentTo = position;
}

void CameraMovement::KeepOnPlane() {
    // The position is passed by value, so it survives the reset inside MoveWithin and is then
    // stored again.
    if (_sentTo) return SetCameraPosition(*_sentTo, false);
    MoveWithin(Object().Position(), 0);
}

void CameraMovement::SetCameraZoom() {
    // The world point under the pointer is read before and after the change of size, and the
    // camera moves by the difference. With the camera at 0 and the pointer over 4, halving the
    // size puts the pointer over 2; a shift of 2 brings it back over 4. Near the plane's edge the
    // clamp may cut this shift short.
    const Vec2 pointedAt = WorldUnderPointer();
    MainCamera()->OrthographicSize = Lerp(CameraMinZoom, CameraMaxZoom, _previousZoomValue);
    const Vec2 shift = PlayerInput::UsingController ? Vec2(0) : pointedAt - WorldUnderPointer();
    MoveWithin(Object().Position() + shift, EXTRA_BOUNDS);
}

void CameraMovement::CameraZoom(float value) {
    const float step = PlayerInput::UsingController ? CONTROLLER_ZOOM_SPEED * Time::Delta() : ZOOM_STEP;
    // One unit of the axis takes the value from 0.5 to 0.45 without a gamepad, which is a size of
    // 5.6 instead of 6.
    _currentZoomValue = std::clamp(_currentZoomValue - value * step, 0.0f, 1.0f);
}

void CameraMovement::BeginCameraDrag() {
    if (PlayerInput::UsingController || _isDragging) return;
    _isDragging = true;
    // A finger is known to be panning only once it has moved; what it grabbed is where it came from.
    _startMousePos = PlayerInput::GetInputPosition() - PlayerInput::GetDeltaInputPosition();
    _initialMousePos = MainCamera()->ScreenToWorld(_startMousePos);
}

void CameraMovement::EndCameraDrag() {
    HasDraggedCamera = _isDragging = false;
}

void CameraMovement::FollowGrab() {
    // Once set, this stays set until the grab ends, even if the pointer returns to where it began.
    // Smaller movements still shift the map.
    if (Distance(PlayerInput::GetInputPosition(), _startMousePos) > MOST_PIXELS_OF_A_TAP) HasDraggedCamera = true;
    // Moves the camera by the gap between the grabbed point and the point now under the pointer,
    // which brings the grabbed point back there.
    MoveWithin(Object().Position() + _initialMousePos - WorldUnderPointer(), 0);
}

void CameraMovement::Pan(KeyPan& pan, int axis) {
    // The value eases towards its target instead of jumping. A new start keeps the present value,
    // so a reversal slows down first, while a stop sets it back to 0.
    pan.Value = Lerp(pan.Value, pan.Target, KEY_PAN_ACCELERATION * Time::Delta());
    Vec2 position = Object().Position();
    // Stops outward pans one unit short of the plane's edge, yet the move below is clamped without
    // that margin. A view that a drag left inside the strip is therefore not pulled back by a pan
    // along the other axis.
    if (!Ground() || LeadsFurtherOut(pan.Value, position[axis], Reach(EXTRA_BOUNDS)[axis])) return;
    const float speed = KEY_PAN_SPEED * (Input::IsHeld(Key::LeftShift) ? KEY_PAN_SHIFT_FACTOR : 1);
    // The speed grows with the orthographic size, so a pan crosses the same share of the view at
    // any zoom: with a value of 1 and a size of 6 it covers 12 units a second.
    position[axis] += Time::Delta() * pan.Value * speed * GetCameraZoom();
    MoveWithin(position, 0);
}

void CameraMovement::SimpleTouchMovement() {
    if (!Ground() || Input::TouchCount() != 1) return;
    // Negative, because the camera must go against the finger for the map to go with it.
    const Vec2 step = -Input::Touches().front().Delta * Time::Delta() * GetCameraZoom() / TOUCH_PAN_DIVISOR;
    const Vec2 position = Object().Position(), reach = Reach(EXTRA_BOUNDS);
    if (LeadsFurtherOut(step.x, position.x, reach.x) || LeadsFurtherOut(step.y, position.y, reach.y)) return;
    MoveWithin(position + step, 0);
}

void CameraMovement::MoveWithin(Vec2 position, float margin) {
    _sentTo.reset();
    const Vec2 reach = Reach(margin);
    Object().SetPosition(glm::clamp(position, -reach, reach));
}

// On an axis where the plane is smaller than the view there is no reach at all, which centres the camera.
Vec2 CameraMovement::Reach(float margin) const {
    // Without a ground there is nothing to stay on, so the camera is not held back.
    if (!Ground()) return Vec2(std::numeric_limits<float>::max());
    // A plane 30 wide under a view 20 wide has 10 to spare, so the camera may go 5 to either side,
    // or 4 with a margin of 1.
    const Vec2 spare = Ground()->GetCorrectMesh()->WorldBounds().Size() - MainCamera()->View().Size();
    return glm::max(spare / 2.0f - margin, Vec2(0));
}

}  // namespace quelora
