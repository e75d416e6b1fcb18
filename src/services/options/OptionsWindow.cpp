/*
 * Carries out what the options windows have in common: going back, changing tabs and tying toggles
 * to stored options. A derived window calls Open here first, then offers its tabs and binds its
 * toggles. From then on each flip of a bound toggle goes through Store into
 * OptionsSaveLoad::Options and is saved. Wherever the player goes next, that window opens before
 * this one closes.
 */
#include "services/options/OptionsWindow.h"

#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "frame/menus/IngamePauseUIWindow.h"
#include "frame/menus/MainMenuUIWindow.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/OptionsSaveLoad.h"
#include "platform/input/InputPlayer.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "services/options/GeneralControllerUIWindow.h"
#include "services/options/GeneralOptionsUIWindow.h"
#include "services/options/SoundOptionsUIWindow.h"
#include "services/options/VideoOptionsUIWindow.h"

namespace quelora {

void OptionsWindow::Open() {
    UIWindow::Open();
    _backButton = OnClick("Collector/BackButton", [this] { GoBack(); });
}

void OptionsWindow::OnFrame() {
    // A press of "Deselect" under the loading screen must not leave the window.
    if (LoadingScreenUIWindow::IsOpen()) return;
    // With a controller in use the button cannot be clicked, and "Deselect" does its work instead.
    _backButton->Interactable = !PlayerInput::UsingController;
    if (!PlayerInput::UsingController) return DisableButtons(_backButton);
    if (InputPlayer::Get().WasPressed("Deselect")) GoBack();
}

void OptionsWindow::GoBack() {
    if (GameManager::IsInMainMenu) {
        MainMenuUIWindow::OpenWindow();
    } else {
        IngamePauseUIWindow::OpenWindow();
    }
    Close();
}

void OptionsWindow::OpenGeneralOptions() {
    GeneralOptionsUIWindow::OpenWindow();
    Close();
}

void OptionsWindow::OpenSoundOptions() {
    SoundOptionsUIWindow::OpenWindow();
    Close();
}

void OptionsWindow::OpenVideoOptions() {
    VideoOptionsUIWindow::OpenWindow();
    Close();
}

void OptionsWindow::OpenKeybindingOptions() {
    GeneralControllerUIWindow::OpenWindow();
    Close();
}

void OptionsWindow::Store(Switch option, bool value) {
    OptionsSaveLoad::Options.*option = value;
    OptionsSaveLoad::SaveOptions();
}

Ref<Toggle> OptionsWindow::Bind(std::string_view path, Switch option) {
    Toggle& toggle = Child<Toggle>(path);
    // Set silently and before the subscription, since showing the stored value must neither save
    // it nor play the click sound.
    toggle.SetOnSilently(OptionsSaveLoad::Options.*option);
    toggle.OnValueChanged.Subscribe(this, [option](bool isOn) {
        Store(option, isOn);
        GameManager::PlayButtonClickSound();
    });
    return toggle;
}

void OptionsWindow::OfferTab(const std::string& name, void (OptionsWindow::*open)()) {
    OnClick("Collector/OptionsTabs/" + name, [this, open] { (this->*open)(); });
}

void OptionsWindow::HideVideoTab() {
    OfferTab("VideoButton", &OptionsWindow::OpenVideoOptions);
    Child("Collector/OptionsTabs/VideoButton").SetActive(false);
}

}  // namespace quelora
