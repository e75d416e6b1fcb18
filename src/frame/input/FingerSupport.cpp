#include <cmath>

#include "editor/LevelEditorPlayer.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "maps/windows/LoadUIWindow.h"
#include "maps/windows/SaveUIWindow.h"
#include "online/windows/EditorLevelSelectionUIWindow.h"
#include "online/windows/MapInformationUIWindow.h"
#include "online/windows/MyMapsUIWindow.h"
#include "online/windows/OnlineMenuUIWindow.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "services/options/GeneralOptionsUIWindow.h"

namespace quelora {
namespace {

/// A finger that rests longer than this before it moves does not pan.
constexpr double SECONDS_TO_START_A_PAN = 0.3;
constexpr float PINCH_PIXELS_PER_ZOOM_UNIT = 25;

bool WindowTakesTheFingers() {
    if (SaveUIWindow::IsOpen() || LoadUIWindow::IsOpen()) return true;
    if (EditorLevelSelectionUIWindow::IsOpen() || OnlineMenuUIWindow::IsOpen()) return true;
    if (MyMapsUIWindow::IsOpen() || MapInformationUIWindow::IsOpen()) return true;
    if (GeneralOptionsUIWindow::IsOpen()) return true;
    return GameManager::IsInMenu;
}

}  // namespace

void PlayerInput::FingerSupport() {
    IsZoomingCamera = false;
    // Before anything else, since a pan may well end over the interface.
    FinishPan();
    if (WindowTakesTheFingers() || GameManager::HoveringOverUI) return;

    if (Input::TouchCount() == 1) Pan();
    if (Input::TouchCount() > 1) {
        Log::Info("2 fingers on touch, deselecting");
        LevelEditorPlayer::DeselectAll();
    }
    if (Input::TouchCount() == 2) Pinch();
}

void PlayerInput::FinishPan() {
    if (Input::TouchCount() > 0 && Input::Touches().front().Phase != TouchPhase::Ended) return;
    _firstTouchTime.reset();
    if (std::exchange(IsMovingCamera, false)) MiddleMouseButtonUp.Raise();
}

void PlayerInput::Pan() {
    const TouchPhase phase = Input::Touches().front().Phase;
    if (phase == TouchPhase::Began) {
        // With a selection in the editor, the finger drags that instead.
        const bool mayPan = GameManager::IsMapPlayed() || LevelEditorPlayer::CurrentSelectedObjects.empty();
        _firstTouchTime = mayPan ? std::optional(Time::Now()) : std::nullopt;
    }
    if (phase != TouchPhase::Moved || !_firstTouchTime || IsMovingCamera) return;

    // A resting finger always trembles a little, but a mouse lies quite still until the player drags.
    if (Time::Now() - *_firstTouchTime >= SECONDS_TO_START_A_PAN && !Input::IsMouseInUse()) return;
    // The grab starts once: starting it anew would forget how far it has come, and make a slow drag a tap.
    IsMovingCamera = true;
    MiddleMouseButtonDown.Raise();
}

void PlayerInput::Pinch() {
    IsZoomingCamera = true;
    const Touch &first = Input::Touches()[0], &second = Input::Touches()[1];
    const float spread = Distance(first.Position, second.Position) -
                         Distance(first.Position - first.Delta, second.Position - second.Delta);
    if (!std::isnan(spread)) CameraMoveZoom.Raise(spread / PINCH_PIXELS_PER_ZOOM_UNIT);
}

}  // namespace quelora
