/*
 * Opens the gamepad help page and leads back to the general options, whether through the back
 * button or the "Deselect" action.
 */
#include "services/options/GeneralControllerUIWindow.h"

#include "platform/base/Log.h"
#include "platform/input/InputPlayer.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "services/options/GeneralOptionsUIWindow.h"

namespace quelora {

REGISTER_COMPONENT(GeneralControllerUIWindow);

void GeneralControllerUIWindow::Describe(Fields& fields) {
    fields("XboxPage", _xboxPage)("PsPage", _psPage)("NintendoPage", _nintendoPage)("TvOSPage", _tvOSPage);
}

void GeneralControllerUIWindow::Open() {
    UIWindow::Open();
    // The tvOS page is not required. When another is missing the back button stays unconnected,
    // but OnFrame still lets "Deselect" leave the window.
    if (!_xboxPage || !_psPage || !_nintendoPage) {
        return Log::Error("Wrong setup for controller page: GeneralControllerUIWindow");
    }
    const Ref<Button> back = OnClick("BackButton", GoBack);
    back->Object().SetActive(true);
    // Selected so that a gamepad has a control to act on from the start.
    back->Select();
}

void GeneralControllerUIWindow::OnFrame() {
    if (InputPlayer::Get().WasPressed("Deselect")) GoBack();
}

void GeneralControllerUIWindow::GoBack() {
    GeneralOptionsUIWindow::OpenWindow();
    CloseIfOpen();
}

}  // namespace quelora
