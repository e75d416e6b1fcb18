/*
 * Moves the selection through windows by keys or stick and submits the selected control.
 * NavigationController runs once a frame from PlayerInput::OnFrame, asks HeldDirection for one
 * direction and lets FindNextButton take a step. _axisInUse then blocks further steps until
 * DissableController's wait is over, which turns a held key into a steady repeat.
 */
#include "editor/window/LevelBuilderUIWindow.h"
#include "finding/bar/ObjectiveUI.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "platform/input/InputPlayer.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/controls/Selectable.h"

namespace quelora {
namespace {

constexpr float STICK_THRESHOLD = 0.8f;
// A held direction steps at most about five times a second.
constexpr double REPEAT_SECONDS = 0.2;

/// Over a map the stick belongs to the camera and the cursor.
bool StickMovesTheSelection() {
    return !ObjectiveUI::ActiveUIWindow && !LevelBuilderUIWindow::IsOpen();
}

Heading HeadingOf(PlayerInput::Direction direction) {
    using enum PlayerInput::Direction;
    if (direction == UP) return Heading::Up;
    if (direction == DOWN) return Heading::Down;
    return direction == LEFT ? Heading::Left : Heading::Right;
}

}  // namespace

void PlayerInput::NavigationController() {
    // A dialog takes the keys even when it is raised over a map, which leaves the mode as it is.
    if (!UsingController && GameManager::CurrentMode != CurrentState::MainMenu && !GameManager::IsDialogOpen()) return;

    if (const auto direction = HeldDirection()) {
        // In a text field these keys move the caret.
        const bool isSideways = direction == Direction::LEFT || direction == Direction::RIGHT;
        // Up and down still work in a text field, so the keyboard can leave it.
        if (!_axisInUse && (!isSideways || UsingController || !IsTyping())) FindNextButton(*direction);
    } else if (_axisInUse) {
        // The wait is stopped along with the flag, or a leftover one could clear the flag early
        // during the next press. This ends all routines of the component, so another one started
        // here would be cut off as well.
        StopAllRoutines();
        _axisInUse = false;
    }

    if (!GameManager::Instance->InputPlayer->WasPressed(MENU_CONFIRM_INPUT)) {
        // With nothing selected a confirm does nothing, which CreateErrorWindow relies on when it
        // clears the selection.
        _buttenPressed = false;
    } else if (EventSystem::Selected() && !_buttenPressed) {
        _buttenPressed = true;
        EventSystem::Submit();
    }
}

// Yields one direction, with keys before the stick and vertical before horizontal: a stick at
// (0.9, 0.9) gives UP, and one at exactly 0.8 gives nothing.
std::optional<PlayerInput::Direction> PlayerInput::HeldDirection() {
    const InputPlayer& actions = *GameManager::Instance->InputPlayer;
    if (actions.IsHeld(MENU_UP_INPUT)) return Direction::UP;
    if (actions.IsHeld(MENU_DOWN_INPUT)) return Direction::DOWN;
    if (actions.IsHeld(MENU_RIGHT_INPUT)) return Direction::RIGHT;
    if (actions.IsHeld(MENU_LEFT_INPUT)) return Direction::LEFT;
    if (!StickMovesTheSelection()) return std::nullopt;

    const Vec2 stick(actions.Axis(MENU_HORIZONTAL_INPUT), actions.Axis(MENU_VERTICAL_INPUT));
    if (stick.y > STICK_THRESHOLD) return Direction::UP;
    if (stick.y < -STICK_THRESHOLD) return Direction::DOWN;
    if (stick.x > STICK_THRESHOLD) return Direction::RIGHT;
    if (stick.x < -STICK_THRESHOLD) return Direction::LEFT;
    return std::nullopt;
}

void PlayerInput::FindNextButton(Direction direction) {
    // If nothing was selected, picking a first control is the whole step. Otherwise the selection
    // moves to the neighbour, or stays put at the edge where there is none.
    if (!FindHighlightedControl() && EventSystem::Selected()) {
        Selectable* current = EventSystem::Selected()->GetComponent<Selectable>();
        if (!current) return;
        Selectable* neighbour = current->FindNeighbour(HeadingOf(direction));
        Selectable& target = neighbour ? *neighbour : *current;
        if (target.Object().IsActiveSelf()) target.Select();
    }
    StartRoutine(DissableController());
}

// True means that it has just made a selection. False means that one existed already or that no
// suitable control was found.
bool PlayerInput::FindHighlightedControl() {
    if (EventSystem::Selected()) return false;
    for (Selectable* control : Selectable::All()) {
        if (control->Name() == "Blocker" || control->Name() == "InputBlocker") continue;
        control->Select();
        return true;
    }
    return false;
}

Routine PlayerInput::DissableController() {
    _axisInUse = true;
    co_await Seconds(REPEAT_SECONDS);
    _axisInUse = false;
}

}  // namespace quelora
