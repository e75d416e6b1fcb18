#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace quelora {

class Camera;

/// Zooms and pans the main camera, and keeps its view on the map's background plane.
class CameraMovement : public Component {
public:
    /// The orthographic sizes of the widest and the closest view.
    static constexpr float CameraMaxZoom = 10, CameraMinZoom = 2;

    static inline auto& Instance = RunState<Ref<CameraMovement>>();

    /// The pointer has gone too far in this grab for its release to be a tap.
    bool HasDraggedCamera = false;

    static Camera* MainCamera();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The orthographic size.
    float GetCameraZoom() const;
    float GetCameraMaxZoom() const { return CameraMaxZoom; }
    /// Goes to the middle zoom at once.
    void EngageGameCamera();
    /// As near to `position` as the plane allows.
    void SetCameraPosition(Vec2 position, bool resetZoom);
    /// For a plane or a window that has changed size: pulls the view back, or lets it reach where it was last sent.
    void KeepOnPlane();
    /// Applies the zoom value about the pointer.
    void SetCameraZoom();
    /// A positive value zooms in, from the next frame on.
    void CameraZoom(float value);

    void StartCameraMovementHorizontal(float maxValue) { _horizontalPan.Start(maxValue); }
    void StopCameraMovementHorizontal() { _horizontalPan = {}; }
    void StartCameraMovementVertical(float maxValue) { _verticalPan.Start(maxValue); }
    void StopCameraMovementVertical() { _verticalPan = {}; }

    /// Grabs the map, which then follows the pointer. A grab that is under way goes on.
    void BeginCameraDrag();
    void EndCameraDrag();
    void SimpleTouchMovement();

private:
    /// A pan by key along one axis, which gathers speed.
    struct KeyPan {
        bool IsRunning = false;
        float Value = 0, Target = 0;

        void Start(float target) { *this = {true, Value, target}; }
    };

    void FollowGrab();
    void Pan(KeyPan& pan, int axis);
    void MoveWithin(Vec2 position, float margin);
    /// How far from the origin the camera may go on each axis, with `margin` of the plane left beyond the view.
    Vec2 Reach(float margin) const;

    bool _isDragging = false;
    /// What was grabbed, in the world and on the screen.
    Vec2 _initialMousePos{0}, _startMousePos{0};
    /// From 0, the closest, to 1: the value asked for and the value last applied.
    float _currentZoomValue = 0, _previousZoomValue = 0;
    KeyPan _horizontalPan, _verticalPan;
    /// Until the player moves the camera. A map's start is set while the plane still has the last map's size.
    std::optional<Vec2> _sentTo;
    float _lastAspect = 0;
};

}  // namespace quelora
