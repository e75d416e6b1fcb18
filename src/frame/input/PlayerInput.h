#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/Component.h"

namespace quelora {

/// Turns the named actions and the touches into the game's events, and moves the selection through windows by keys.
/// The one instance is `GameManager::PlayerInputComponent`.
class PlayerInput : public Component {
public:
    enum class Direction { UP = 1, DOWN, LEFT, RIGHT };

    using OnButtonPressed = Event<>;
    using OnButtonReleased = Event<>;
    using OnAxisMoved = Event<float>;
    using OnControllerChanged = Event<>;

    static constexpr std::string_view MENU_HORIZONTAL_INPUT = "MenuHorizontal";
    static constexpr std::string_view MENU_VERTICAL_INPUT = "MenuVertical";
    static constexpr std::string_view MENU_UP_INPUT = "MenuUp";
    static constexpr std::string_view MENU_DOWN_INPUT = "MenuDown";
    static constexpr std::string_view MENU_LEFT_INPUT = "MenuLeft";
    static constexpr std::string_view MENU_RIGHT_INPUT = "MenuRight";
    static constexpr std::string_view MENU_CONFIRM_INPUT = "MenuConfirm";
    static constexpr std::string_view SLIDER_HORIZONTAL_INPUT = "SliderHorizontal";
    static constexpr std::string_view MENU_BACK_INPUT = "MenuBack";

    /// Gamepad mode, in which a stick moves a cursor and panels take turns. This build keeps it off.
    static inline bool& UsingController = RunState(false);
    static inline bool& CameraLocked = RunState(false);
    /// One finger is panning.
    static inline bool& IsMovingCamera = RunState(false);
    /// Two fingers are pinching in this frame.
    static inline bool& IsZoomingCamera = RunState(false);
    /// A window or a panel has the keys, so "BackToGame" only gives them back and does nothing else in its frame.
    static inline bool& StartMenuBehaviorController = RunState(true);

    OnButtonPressed ClickDragButtonPressed;
    /// Not raised when the press dragged the camera.
    OnButtonPressed ClickDragButtonReleased;
    OnButtonPressed ClickScaleUp, ClickScaleDown, ClickScaleUpRelease, ClickScaleDownRelease;
    OnButtonPressed ClickUndo, ClickRedo;
    OnButtonPressed ClickMenuActivationLeft, ClickMenuActivationRight, ClickMenuActivationBottom,
        ClickMenuActivationTop;
    OnButtonPressed ClickMenuCycle, ClickMenuDeactivation;
    OnButtonPressed ClickDelete, ClickCopy, ClickPaste, ClickCopyPaste, ClickDeSelect;
    /// Raised in place of `ClickDragButtonPressed` while "MultiSelect", or the left Shift key, is held.
    OnButtonPressed ClickMultiSelect, ClickMultiPaste;
    OnButtonPressed ClickFlip;
    /// A grab of the map begins or ends, by whichever button or finger. Either may be raised twice in a row.
    OnButtonPressed MiddleMouseButtonDown;
    OnButtonReleased MiddleMouseButtonUp;
    OnAxisMoved CameraMoveHorizontal, CameraMoveVertical;
    OnButtonReleased CameraStopMoveHorizontal, CameraStopMoveVertical;
    OnAxisMoved ControllerMoveHorizontal, ControllerMoveVertical;
    OnButtonReleased ControllerStopMoveHorizontal, ControllerStopMoveVertical;
    OnButtonPressed SimpleCameraMovement;
    /// Positive zooms in.
    OnAxisMoved CameraMoveZoom;
    OnControllerChanged ControllerChanged;
    /// The back key: the first while a window is open, the second otherwise.
    OnButtonPressed OpenMenu, OpenPauseMenu;

    /// The first finger, or else the mouse, in pixels from the bottom left.
    static Vec2 GetInputPosition();
    static Vec2 GetDeltaInputPosition();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void CheckIfUsingController();
    bool LeavePanel();
    void MenuKeys();
    void HandleUpInput();
    void NormalInput();
    void CameraAxes();
    void Click();
    void ControllerInput();
    void EditorInput();
    static bool IsTyping();

    // MenuNavigation.cpp
    void NavigationController();
    static std::optional<Direction> HeldDirection();
    void FindNextButton(Direction direction);
    static bool FindHighlightedControl();
    Routine DissableController();

    // FingerSupport.cpp
    void FingerSupport();
    void FinishPan();
    void Pan();
    void Pinch();

    bool _oldCOntrollerValue = false;
    /// When the finger that may start a pan came down.
    std::optional<double> _firstTouchTime;
    bool _axisInUse = false;
    bool _buttenPressed = false;
    bool _panningSideways = false;
};

}  // namespace quelora
