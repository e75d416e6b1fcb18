#pragma once

#include "frame/windows/SingleWindow.h"
#include "maps/records/OptionsToSave.h"

namespace quelora {

class Toggle;

/// What the general, sound and video options share: the back button, the tabs, and storing each change at once.
class OptionsWindow : public UIWindow {
public:
    void Open() override;
    void OnFrame() override;

    /// To the main menu or to the pause window, whichever this came from.
    void GoBack();
    void OpenGeneralOptions();
    void OpenSoundOptions();
    void OpenVideoOptions();
    /// Shows the controller layout.
    void OpenKeybindingOptions();

protected:
    using Switch = bool OptionsToSave::*;

    static void Store(Switch option, bool value);
    /// Makes the toggle show an option and change it.
    Ref<Toggle> Bind(std::string_view path, Switch option);
    void OfferTab(const std::string& name, void (OptionsWindow::*open)());
    /// A phone's screen has nothing to choose.
    void HideVideoTab();

private:
    Ref<Button> _backButton;
};

}  // namespace quelora
