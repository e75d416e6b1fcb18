/*
 * Offers the way back from a test play to the editor. The first frame wires up the button, its
 * tooltip and the controller events, and each later frame shows the button only while the game is
 * playing. A press starts the edit mode during play and otherwise runs the routine for the
 * objectives. The controller events move the focus onto the button or take it away, and keep
 * StartMenuBehaviorController in step.
 */
#include "editor/testplay/PlayEditSwapUI.h"

#include "editor/tooltip/TooltipBox.h"
#include "finding/bar/ObjectiveUI.h"
#include "finding/objectives/ObjectiveManager.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "frame/sound/SoundManager.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/EventSystem.h"

namespace quelora {

REGISTER_COMPONENT(PlayEditSwapUI);

void PlayEditSwapUI::OnFirstFrame() {
    // The search includes inactive objects, as the button may be hidden when this runs.
    _button = OnClick(Object().GetComponentInChildren<Button>(Include::Inactive), [this] { OnButtonPressed(); });
    TooltipBox::AddTooltipToButtonOnOtherLocation(_button->Object(), Child("ToolTipLocation"), "EDIT", true, false,
                                                  "InGame", false);
    // Without player input there is nothing to subscribe to, and the button works by pointer
    // alone.
    if (!GameManager::Instance->HasPlayerInput) return;
    PlayerInput& input = *GameManager::Instance->PlayerInputComponent;
    input.ClickMenuActivationRight.Subscribe(this, &PlayEditSwapUI::BackToSelectionRight);
    input.ClickMenuDeactivation.Subscribe(this, &PlayEditSwapUI::GoToFreeMode);
    input.ControllerChanged.Subscribe(this, &PlayEditSwapUI::GoToFreeMode);
}

void PlayEditSwapUI::OnFrame() {
    // Only the child is switched. This object has to stay active, or it would get no more frames
    // in which to show the button again.
    Object().Children().front()->SetActive(GameManager::Instance->IsPlaying);
}

void PlayEditSwapUI::OnButtonPressed() {
    if (GameManager::Instance->IsPlaying) return StartEditMode();
    StartRoutine(OpenObjectiveUI(false));
}

void PlayEditSwapUI::StartEditMode() {
    ObjectiveManager::StartEditMode();
    if (SoundManager::Instance) SoundManager::Instance->PlayBackgroundMusic(false);
}

Routine PlayEditSwapUI::OpenObjectiveUI(bool openObjectiveUI) {
    return GameManager::OpenObjectiveUI(true, openObjectiveUI);
}

void PlayEditSwapUI::BackToSelectionRight() {
    if (!PlayerInput::UsingController || !ObjectiveUI::IsOpen()) return;
    PlayerInput::StartMenuBehaviorController = true;
    _button->Select();
}

void PlayEditSwapUI::GoToFreeMode() {
    PlayerInput::StartMenuBehaviorController = false;
    EventSystem::SetSelected(nullptr);
}

}  // namespace quelora
