/*
 * Raises the game's error, confirmation and input dialogs from templates, gives them a default
 * selection and takes them down again. Each of the three kinds has its own slot, so a new
 * confirmation replaces an older one but leaves an error standing. Messages go through a
 * short-lived MessageDialog, which fills in the template and ties its buttons to the caller's
 * actions, while the input window is wired by hand. BeginMenuNavigation runs before a dialog is
 * instantiated, to give the keys to the interface and halt the camera.
 */
#include "editor/window/LevelBuilderUIWindow.h"
#include "finding/camera/CameraMovement.h"
#include "frame/GameManager.h"
#include "frame/common/StaticFunctions.h"
#include "frame/common/Term.h"
#include "frame/input/PlayerInput.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/OptionsSaveLoad.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {
namespace {

// Long enough that the key which raised a dialog does not also answer it.
constexpr double DEFAULT_BUTTON_DELAY = 0.2;
constexpr int INPUT_FIELD_DELAY_FRAMES = 2;

// Written by CreateErrorWindow and compared in DismissDialogs, to tell an error older than a new
// window from one raised along with it.
std::int64_t& errorRaisedInFrame = RunState<std::int64_t>();

// An empty action is allowed: passing nullptr gives a button that does nothing beyond closing its
// dialog.
void Run(const Action& action) {
    if (action) action();
}

void SetLabel(const Ref<SceneObject>& holder, const std::string& text) {
    // Inactive objects are searched too, so a text can be set whether or not its part is showing.
    holder->GetComponentInChildren<Label>(Include::Inactive)->Text = text;
}

// The slot holds one dialog at a time: the old one is destroyed without running any of its
// actions, and the new one takes its place.
SceneObject& Replace(Ref<SceneObject>& slot, const char* templatePath) {
    GameManager::BeginMenuNavigation();
    if (slot) slot->Destroy();
    slot = Template(templatePath).Instantiate(Scene::Find(UIView::SpawnLocation));
    return *slot;
}

void Dismiss(SceneObject& dialog) {
    dialog.Destroy();
    GameManager::PlayButtonClickSound();
    LevelBuilderUIWindow::ReturnToFreeMode();
}

/// An error or a question while it is put together: a message over one panel of buttons.
class MessageDialog {
public:
    MessageDialog(Ref<SceneObject>& slot, std::string_view panelName, const std::string& message,
                  const std::string& title, bool showClear) {
        // PlayerInput::OnFrame returns early while the loading screen is up, so with it left open
        // the keys would not reach the dialog.
        LoadingScreenUIWindow::CloseIfOpen();
        _dialog = Replace(slot, "UI/UIWindows/ConfirmationWindow");
        // showClear wins over the title: with both given, "UI_EndMap" is shown and the title stays
        // hidden.
        const bool hasTitle = !showClear && !title.empty();
        Part("TitleImage")->SetActive(hasTitle);
        if (hasTitle) SetLabel(Part("TitleImage"), Term(title));
        Part("UI_EndMap")->SetActive(showClear);
        SetLabel(Part("ConfirmationText"), message);
        // The template carries all four panels, and the one whose name matches is left active. A
        // panelName outside this list would hide them all.
        for (const char* name : {"1Button", "2Buttons", "3Buttons", "4Buttons"})
            Part(name)->SetActive(name == panelName);
        _panel = Part(panelName);
    }

    /// The button runs `action` and leaves the dialog open.
    Ref<SceneObject> Offer(std::string_view buttonName, Action action) const {
        // The search starts at the panel, not the dialog, because names such as "OK_Btn" and
        // "Yes_Btn" are used in more than one panel.
        Ref<SceneObject> button = StaticFunctions::FindDeepChild(*_panel, buttonName);
        button->GetComponent<Button>()->OnClick.Subscribe(_dialog.Get(), [action = std::move(action)] { Run(action); });
        return button;
    }

    /// The button runs `action` and then closes the dialog.
    Ref<SceneObject> Answer(std::string_view buttonName, Action action) const {
        // The lambda keeps its own reference to this dialog, not to the slot. An action may raise
        // a new dialog into the same slot, as SendReport does in the pause menu, and Dismiss must
        // then hit the old one and leave the new one open.
        return Offer(buttonName, [action = std::move(action), dialog = _dialog] {
            Run(action);
            Dismiss(*dialog);
        });
    }

    Ref<SceneObject> Answer(std::string_view buttonName, Action action, const std::string& caption,
                            bool translate) const {
        Ref<SceneObject> button = Answer(buttonName, std::move(action));
        SetLabel(button, translate ? Term(caption) : caption);
        return button;
    }

private:
    Ref<SceneObject> Part(std::string_view name) const { return StaticFunctions::FindDeepChild(*_dialog, name); }

    Ref<SceneObject> _dialog;
    Ref<SceneObject> _panel;
};

void MakeDefault(const Ref<SceneObject>& button) {
    // Selected at once, so the keys have a target straight away, and set again when the delayed
    // routine ends.
    EventSystem::SetSelected(button.Get());
    GameManager::Instance->StartRoutine(GameManager::lateSetButtonSelected(button));
}

}  // namespace

void GameManager::CreateErrorWindow(Action OkMethodToCall, const std::string& text, const std::string& Title,
                                    bool showClear, bool translation) {
    // The translation flag covers the message alone; a title is passed through Term in either
    // case.
    const MessageDialog dialog(ErrorWindow, "1Button", translation ? Term(text) : text, Title, showClear);
    errorRaisedInFrame = Time::Frame();
    // Or the confirm key would press what is selected behind the dialog until its own button is.
    EventSystem::SetSelected(nullptr);
    Instance->StartRoutine(lateSetButtonSelected(dialog.Answer("OK_Btn", std::move(OkMethodToCall))));
}

// Mind the order of the actions: Yes comes before No here, but the overload with three buttons
// takes No, OK, Yes. "Yes_Btn" becomes the default.
void GameManager::CreateConfirmationWindow(Action YesMethodToCall, Action NoMethodToCall, const std::string& text,
                                           const std::string& Title, bool showClear, const std::string& yesText,
                                           const std::string& noText, bool translate) {
    const MessageDialog dialog(ConfirmationWindow, "2Buttons", Term(text), Title, showClear);
    dialog.Answer("No_Btn", std::move(NoMethodToCall), noText, translate);
    MakeDefault(dialog.Answer("Yes_Btn", std::move(YesMethodToCall), yesText, translate));
}

void GameManager::CreateConfirmationWindow(Action NoMethodToCall, Action OkMethodToCall, Action YesMethodToCall,
                                           const std::string& text, const std::string& Title, bool showClear,
                                           const std::string& noText, const std::string& okText,
                                           const std::string& yesText, bool translate) {
    const MessageDialog dialog(ConfirmationWindow, "3Buttons", Term(text), Title, showClear);
    const auto refuse = [action = std::move(NoMethodToCall)] {
        Run(action);
        PlayButtonClickSound();
    };
    dialog.Answer("No_Btn", refuse, noText, translate);
    dialog.Answer("Yes_Btn", std::move(YesMethodToCall), yesText, translate);
    MakeDefault(dialog.Answer("OK_Btn", std::move(OkMethodToCall), okText, translate));
}

void GameManager::CreateConfirmationWindowWithLikeOption(Action NoMethodToCall, Action OkMethodToCall,
                                                         Action YesMethodToCall, Action LikeMethodToCall,
                                                         const std::string& text, const std::string& Title,
                                                         bool showClear, const std::string& noText,
                                                         const std::string& okText, const std::string& yesText,
                                                         bool translate) {
    const MessageDialog dialog(ConfirmationWindow, "4Buttons", Term(text), Title, showClear);
    // Offered, not answered: the player can press this and still has to choose one of the other
    // three buttons to close the dialog.
    dialog.Offer("FavoriteMapButton", std::move(LikeMethodToCall));
    dialog.Answer("Yes_Btn", std::move(YesMethodToCall), yesText, translate);
    dialog.Answer("No_Btn", std::move(NoMethodToCall), noText, translate);
    MakeDefault(dialog.Answer("OK_Btn", std::move(OkMethodToCall), okText, translate));
}

void GameManager::CreateInputWindow(std::function<void(const std::string&)> MethodeToCallInput,
                                    Action methodeToCallOkButton, const std::string& currentText,
                                    const std::string& title) {
    SceneObject& dialog = Replace(InputWindow, "UI/UIWindows/InputWindow");
    SetLabel(StaticFunctions::FindDeepChild(dialog, "Title"), Term(title));

    auto* field = StaticFunctions::FindDeepChild(dialog, "InputField")->GetComponent<InputField>();
    field->SetText(currentText);
    // Subscribed after SetText, so the handler hears of later edits and not of the initial text.
    if (MethodeToCallInput) field->OnValueChanged.Subscribe(&dialog, std::move(MethodeToCallInput));

    auto* ok = StaticFunctions::FindDeepChild(dialog, "OK_Btn")->GetComponent<Button>();
    // The reverse of Answer: the window is dismissed first, so whatever the action does comes
    // after ReturnToFreeMode.
    ok->OnClick.Subscribe(&dialog, [&dialog, action = std::move(methodeToCallOkButton)] {
        Dismiss(dialog);
        Run(action);
        PlayButtonClickSound();
    });
    Instance->StartRoutine(lateSetSelection(dialog));
}

// Clears the dialogs left over from before a window. Confirmation and input go in any case, but an
// error raised in the window's own frame or later is kept and moved in front. For a window created
// in frame 120, an error from frame 119 is destroyed and one from frame 120 stays.
void GameManager::DismissDialogs(std::int64_t windowCreatedInFrame) {
    if (ConfirmationWindow) ConfirmationWindow->Destroy();
    if (InputWindow) InputWindow->Destroy();
    if (!ErrorWindow) return;
    if (errorRaisedInFrame < windowCreatedInFrame) return ErrorWindow->Destroy();
    ErrorWindow->SetAsLastSibling();
}

// The reference is taken by value because the coroutine outlives its caller. The dialog may be
// answered or replaced during the wait, hence the check before selecting.
Routine GameManager::lateSetButtonSelected(Ref<SceneObject> buttonToSelect) {
    co_await NextFrame();
    co_await Seconds(DEFAULT_BUTTON_DELAY);
    if (buttonToSelect) EventSystem::SetSelected(buttonToSelect.Get());
}

Routine GameManager::lateSetSelection(Ref<SceneObject> newInputWindow) {
    co_await Frames(INPUT_FIELD_DELAY_FRAMES);
    if (!newInputWindow) co_return;
    // With a gamepad the selection goes to a button, since a selected InputField counts as typing
    // and makes PlayerInput::NormalInput return at once.
    const char* name = PlayerInput::UsingController ? "InputButton" : "InputField";
    if (SceneObject* control = StaticFunctions::FindDeepChild(*newInputWindow, name)) EventSystem::SetSelected(control);
}

void GameManager::PlayButtonClickSound() {
    if (!Instance) return;
    Ref<AudioSource>& sound = Instance->_buttonSound;
    // Created on the first click and kept in the instance for later ones. The volume is read anew
    // for each click, so a changed option takes effect at the next.
    if (!sound) sound = Template("SceneUtilities/ButtonSound").Instantiate()->GetComponent<AudioSource>();
    sound->SetVolume(OptionsSaveLoad::Options.EffectiveAmbientVolume());
    sound->Play();
}

void GameManager::BeginMenuNavigation() {
    PlayerInput::StartMenuBehaviorController = true;
    // The release that would end a drag does not reach the map from now on.
    if (CameraMovement::Instance) CameraMovement::Instance->EndCameraDrag();
    if (!Instance || !Instance->PlayerInputComponent) return;
    // While a dialog is open OnFrame does not get as far as CameraAxes, which would otherwise
    // raise these stops, so a pan under way would get no end.
    Instance->PlayerInputComponent->CameraStopMoveHorizontal.Raise();
    Instance->PlayerInputComponent->CameraStopMoveVertical.Raise();
}

}  // namespace quelora
