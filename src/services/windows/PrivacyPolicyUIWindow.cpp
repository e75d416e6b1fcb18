/*
 * Offers the two legal texts and a button to continue. Every way of closing goes through Close,
 * which stores that the notice was shown and saves it before the window goes.
 */
#include "services/windows/PrivacyPolicyUIWindow.h"

#include "maps/OptionsSaveLoad.h"
#include "platform/device/Application.h"
#include "platform/scene/Fields.h"
#include "platform/storage/Settings.h"
#include "platform/ui/controls/Button.h"

namespace quelora {

REGISTER_COMPONENT(PrivacyPolicyUIWindow);

void PrivacyPolicyUIWindow::Open() {
    UIWindow::Open();
    const Settings::WebLinks& links = Settings::Current().Links;
    // Without a link in the settings there is nothing to open, so the button is shown but cannot
    // be pressed; the licence button follows the same rule.
    OnClick("Privacy_Btn", OpenPrivacy)->Interactable = !links.Privacy.empty();
    OnClick("EULA_Btn", OpenEULA)->Interactable = !links.Licence.empty();
    OnClick("Continue_Btn", [this] { Close(); })->Select();
}

void PrivacyPolicyUIWindow::Close() {
    OptionsSaveLoad::Options.HasShownPrivacyWarning = true;
    OptionsSaveLoad::SaveOptions();
    SingleWindow::Close();
}

void PrivacyPolicyUIWindow::OpenPrivacy() {
    Application::OpenUrl(Settings::Current().Links.Privacy);
}

void PrivacyPolicyUIWindow::OpenEULA() {
    Application::OpenUrl(Settings::Current().Links.Licence);
}

}  // namespace quelora
