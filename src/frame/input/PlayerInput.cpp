/*
 * Reads the named actions once a frame and raises the matching events for camera, clicks, editor
 * commands and menus. OnFrame is a chain of gates: splash and loading screens stop everything, a
 * dialog leaves just the navigation, and menus cut off the later steps. The order matters, because
 * LeavePanel and QuickSave can end the frame so that their key press does nothing more. Releases
 * are handled before the menu gates, so that a press begun over the map can still end there.
 */
#include "frame/input/PlayerInput.h"

#include <cmath>

#include "editor/window/LevelBuilderUIWindow.h"
#include "finding/camera/CameraMovement.h"
#include "frame/GameManager.h"
#include "frame/splash/SplashScreenManager.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/LevelEditorSaveLoad.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputPlayer.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/controls/InputField.h"

namespace quelora {

REGISTER_COMPONENT(PlayerInput);

namespace {

constexpr float DEAD_ZONE = 0.1f;

// Needs a GameManager with an InputPlayer; OnFrame checks for the latter before anything here is
// called.
const InputPlayer& Actions() {
    return *GameManager::Instance->InputPlayer;
}

// True in main menu mode alone; a pause menu or a dialog over a map does not count.
bool IsWindowOpen() {
    return GameManager::CurrentMode == CurrentState::MainMenu;
}

void RaiseIfPressed(std::string_view action, const Event<>& event) {
    if (Actions().WasPressed(action)) event.Raise();
}

/// Says whether the axis is outside its dead zone.
bool RaiseIfMoved(std::string_view action, const Event<float>& event) {
    const float value = Actions().Axis(action);
    // An axis without subscribers is reported as not moved, even when it is far outside the dead
    // zone. A value of exactly 0.1 is still inside.
    if (std::abs(value) <= DEAD_ZONE || !event.HasSubscribers()) return false;
    event.Raise(value);
    return true;
}

/// Whether a gamepad is working one of the editor's panels, not the map.
bool IsInEditorPanel() {
    return PlayerInput::UsingController && LevelBuilderUIWindow::IsOpen() &&
           LevelBuilderUIWindow::CurrentMenuState != BuilderMenuState::None;
}

/// Says whether it saved, or tried to.
bool QuickSave() {
    const GameManager& game = *GameManager::Instance;
    // Behind the main menu the name is still that of the last map edited, but the scene is the menu's backdrop.
    if (GameManager::IsInMainMenu || GameManager::IsMapPlayed() || !Actions().WasPressed("SaveLevel")) return false;
    // A map without a name or folder has nowhere to be saved to. Nothing is shown then, and the
    // frame goes on as if the key had not been pressed.
    if (game.CurrentLevelName.empty() || game.FolderLocation.empty()) return false;
    // A failure has been shown to the player.
    std::ignore = LevelEditorSaveLoad::SaveLevel(game.FolderLocation, game.CurrentLevelName);
    return true;
}

}  // namespace

Vec2 PlayerInput::GetInputPosition() {
    return Input::TouchCount() > 0 ? Input::Touches().front().Position : Input::MousePosition();
}

// Only a touch has a delta here; without one the result is zero, even while the mouse moves.
Vec2 PlayerInput::GetDeltaInputPosition() {
    return Input::TouchCount() > 0 ? Input::Touches().front().Delta : Vec2(0);
}

void PlayerInput::OnFirstFrame() {
    Log::Info("InputManager start");
    CheckIfUsingController();
    _oldCOntrollerValue = UsingController;
}

void PlayerInput::OnFrame() {
    if (SplashScreenManager::Instance || LoadingScreenUIWindow::ActiveUIWindow) return;
    if (!GameManager::Instance->InputPlayer) return;
    // Releases and camera axes are skipped from here on, which is why BeginMenuNavigation ends
    // drags and pans when a dialog is raised.
    if (GameManager::IsDialogOpen()) {
        CheckIfUsingController();
        return NavigationController();
    }

    if (LeavePanel()) return;
    MenuKeys();
    if (QuickSave()) return;
    HandleUpInput();
    CheckIfUsingController();
    NavigationController();
    // Without a gamepad, a menu over a map still lets NormalInput run, but the editor keys and the
    // fingers stop at the next check.
    if (IsWindowOpen() || (GameManager::IsInMenu && UsingController)) return;

    NormalInput();
    if (GameManager::IsInMenu) return;
    EditorInput();
    FingerSupport();
}

void PlayerInput::CheckIfUsingController() {
    UsingController = false;
    if (UsingController == _oldCOntrollerValue || !ControllerChanged.HasSubscribers()) return;
    _oldCOntrollerValue = UsingController;
    ControllerChanged.Raise();
}

bool PlayerInput::LeavePanel() {
    if (!Actions().WasPressed("BackToGame") || !ClickMenuDeactivation.HasSubscribers()) return false;
    // Read before the event is raised, since a subscriber may change the flag and the answer is
    // about the state at the key press.
    const bool panelHadTheKeys = StartMenuBehaviorController;
    ClickMenuDeactivation.Raise();
    return panelHadTheKeys;
}

void PlayerInput::MenuKeys() {
    IsWindowOpen() ? RaiseIfPressed("OpenMenu", OpenMenu) : RaiseIfPressed("OpenPauseMenu", OpenPauseMenu);
}

void PlayerInput::HandleUpInput() {
    const bool clickEnded = Actions().WasReleased("ClickAndDrag");
    // Taken before any event goes out, so that no subscriber can alter it first. A click that
    // dragged the camera ends the grab below without counting as a click.
    const bool draggedCamera = CameraMovement::Instance && CameraMovement::Instance->HasDraggedCamera;
    if (clickEnded && !draggedCamera) ClickDragButtonReleased.Raise();
    if (clickEnded || Actions().WasReleased("Deselect")) MiddleMouseButtonUp.Raise();
    if (Actions().WasReleased("MiddleMouseDown")) MiddleMouseButtonUp.Raise();
}

void PlayerInput::NormalInput() {
    // Letters typed into a field must not flip objects or move the camera. Releases do not pass
    // through here, so a grab begun earlier still ends.
    if (IsTyping()) return;
    CameraAxes();
    Click();
    RaiseIfPressed("Flip", ClickFlip);
    if (UsingController) ControllerInput();
    RaiseIfPressed("Deselect", ClickDeSelect);
    if (Actions().WasPressed("MiddleMouseDown") || Actions().WasPressed("Deselect")) MiddleMouseButtonDown.Raise();
}

void PlayerInput::CameraAxes() {
    const bool mayPan = !CameraLocked && !GameManager::IsDialogOpen();
    // The vertical stop is raised in each frame without movement, unlike the sideways one below,
    // which is raised once when the pan ends. Subscribers must put up with the repeats.
    if (!mayPan || !RaiseIfMoved("CameraVertical", CameraMoveVertical)) CameraStopMoveVertical.Raise();

    // The gamepad's cursor pans sideways too, so only a pan that began here is stopped here.
    const bool wasPanningSideways = _panningSideways;
    _panningSideways = mayPan && RaiseIfMoved("CameraHorizontal", CameraMoveHorizontal);
    if (wasPanningSideways && !_panningSideways) CameraStopMoveHorizontal.Raise();

    // Scrolling a list must not zoom the map behind it. With the wheel at rest, zooming by other
    // inputs works even over the interface.
    const bool wheelIsForTheInterface = Input::Wheel().y != 0 && EventSystem::IsPointerOverUI();
    if (!wheelIsForTheInterface) RaiseIfMoved("CameraZoom", CameraMoveZoom);
}

// One press raises one event at most: multi-select comes first, then multi-paste, then the plain
// click. A modifier whose event has no subscribers falls through to the next.
// ClickDragButtonPressed needs a subscriber even for the other two to be raised.
void PlayerInput::Click() {
    if (IsInEditorPanel() || !Actions().WasPressed("ClickAndDrag") || !ClickDragButtonPressed.HasSubscribers()) return;
    if (Actions().IsHeld("MultiSelect") && ClickMultiSelect.HasSubscribers()) return ClickMultiSelect.Raise();
    if (Input::IsHeld(Key::LeftShift) && ClickMultiPaste.HasSubscribers()) return ClickMultiPaste.Raise();
    ClickDragButtonPressed.Raise();
}

void PlayerInput::ControllerInput() {
    if (!GameManager::IsDialogOpen()) {
        RaiseIfMoved("Controller_MoveHorizontal", ControllerMoveHorizontal);
        RaiseIfMoved("Controller_MoveVertical", ControllerMoveVertical);
    }
    if (IsInEditorPanel()) return;
    RaiseIfPressed("MenuActivationBottom", ClickMenuActivationBottom);
    RaiseIfPressed("MenuActivationTop", ClickMenuActivationTop);
    RaiseIfPressed("MenuActivationLeft", ClickMenuActivationLeft);
    RaiseIfPressed("MenuActivationRight", ClickMenuActivationRight);
}

void PlayerInput::EditorInput() {
    // In a text field, keys such as Delete or Copy belong to the text and must not reach the map's
    // objects.
    if (GameManager::IsMapPlayed() || IsTyping()) return;
    RaiseIfPressed("Undo", ClickUndo);
    RaiseIfPressed("Redo", ClickRedo);
    RaiseIfPressed("Delete", ClickDelete);
    RaiseIfPressed("Copy", ClickCopy);
    RaiseIfPressed("Paste", ClickPaste);
    RaiseIfPressed("CopyPaste", ClickCopyPaste);
}

// Having the field selected is enough, whether or not anything has been typed.
bool PlayerInput::IsTyping() {
    const SceneObject* selected = EventSystem::Selected();
    return selected && selected->GetComponent<InputField>();
}

}  // namespace quelora
