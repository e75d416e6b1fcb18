// How a gamepad gets into the panels of the editor's window, and out again.

#include "editor/window/LevelBuilderUIWindow.h"
#include "frame/GameManager.h"
#include "frame/common/StaticFunctions.h"
#include "frame/input/PlayerInput.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/graphics/CanvasGroup.h"

namespace quelora {
namespace {

using Window = LevelBuilderUIWindow;

// The wait in SetSelectedObject between dropping the old selection and making the new one.
constexpr double LATE_SELECTION_SECONDS = 0.5;

// Takes the panel's own first control if it has one, otherwise the first selectable found
// anywhere, and null when there is none at all. The result may therefore lie outside the panel.
SceneObject* FirstControlIn(const SceneObject& panel) {
    if (const auto* control = panel.GetComponentInChildren<Selectable>()) return &control->Object();
    const auto everywhere = Selectable::All();
    return everywhere.empty() ? nullptr : &everywhere.front()->Object();
}

}  // namespace

// Each menu press of the gamepad leads to one panel through EnterPanel. Deactivation and a change
// of controller both end in GoToFreeMode, which reads UsingController anew and so suits a change
// in either direction. Without player input nothing is subscribed.
void Window::SetUpPanelNavigation() {
    if (!GameManager::Instance->HasPlayerInput) return;
    PlayerInput& input = *GameManager::Instance->PlayerInputComponent;
    input.ClickMenuActivationRight.Subscribe(this, &Window::BackToSelectionRight);
    input.ClickMenuActivationBottom.Subscribe(this, &Window::BackToSelectionBottom);
    input.ClickMenuActivationTop.Subscribe(this, &Window::BackToSelectionTop);
    input.ClickMenuActivationLeft.Subscribe(this, &Window::BackToSelectionLeft);
    input.ClickMenuDeactivation.Subscribe(this, &Window::GoToFreeMode);
    input.ControllerChanged.Subscribe(this, &Window::GoToFreeMode);
}

void Window::ReturnToFreeMode() {
    // A window that a dialog has only just opened goes there by itself, on its first frame.
    if (IsOpen() && ActiveUIWindow->TopPanel) ActiveUIWindow->GoToFreeMode();
}

// Leaves every panel: the selection goes, the two menus shut, and the state follows at the end of
// the frame. The arrow buttons that move the panels are shown only without a controller.
void Window::GoToFreeMode() {
    if (!PlayerInput::UsingController) MakePanelsInteractable();
    for (const auto& button : {_leftPanelButton, _topPanelButton, _rightPanelButton}) {
        button->SetActive(!PlayerInput::UsingController);
    }
    PlayerInput::StartMenuBehaviorController = false;
    SetHighlightedUIObject(nullptr);
    StartRoutine(SetLateEnumMode());
    _saveLoadMenu.Shut();
    _colorMenu.Shut();
    PointerExit();
}

// Not at once, or the press that left the panel would click on the map as well.
Routine Window::SetLateEnumMode() {
    co_await EndOfFrame();
    CurrentMenuState = BuilderMenuState::None;
}

void Window::MakePanelsInteractable() {
    for (const auto& panel : {LeftPanel, TopPanel, BottomPanel, RightPanel}) panel->Interactable = true;
}

// Selects the control last used in the panel, looked up by name at any depth, or `firstTime` when
// no name is remembered. If either way yields null, for instance because the named control no
// longer exists, FirstControlIn chooses.
void Window::EnterPanel(BuilderMenuState state, const CanvasGroup& panel, const std::string& lastPressed,
                        SceneObject* firstTime) {
    MakePanelsInteractable();
    PlayerInput::StartMenuBehaviorController = true;
    SceneObject* control =
        lastPressed.empty() ? firstTime : StaticFunctions::FindDeepChild(panel.Object(), lastPressed);
    SetHighlightedUIObject(control ? control : FirstControlIn(panel.Object()));
    CurrentMenuState = state;
}

void Window::BackToSelectionLeft() {
    SceneObject* firstTab = CategoryInList.empty() ? nullptr : CategoryInList.front().Get();
    EnterPanel(BuilderMenuState::Left, *LeftPanel, LAST_LEFT_SELECTION, firstTab);
}

void Window::BackToSelectionRight() {
    EnterPanel(BuilderMenuState::Right, *RightPanel, LAST_RIGHT_SELECTION, _undoButton.Get());
}

// There is no preferred first control here, so with no remembered name the choice falls to
// FirstControlIn.
void Window::BackToSelectionBottom() {
    EnterPanel(BuilderMenuState::Bottom, *BottomPanel, LAST_BOTTOM_SELECTION, nullptr);
}

// Remembers nothing, so each entry starts at the first control. While the top bar is inactive the
// press does nothing.
void Window::BackToSelectionTop() {
    if (_topBar->IsActive()) EnterPanel(BuilderMenuState::Top, *TopPanel, "", nullptr);
}

void Window::SetHighlightedUIObject(SceneObject* object) {
    EventSystem::SetSelected(object);
}

// Takes the Ref by value because the routine outlives its caller's statement: a reference could
// dangle during the wait.
Routine Window::SetSelectedObject(Ref<SceneObject> object) {
    SetHighlightedUIObject(nullptr);
    co_await Seconds(LATE_SELECTION_SECONDS);
    SetHighlightedUIObject(object.Get());
}

}  // namespace quelora
