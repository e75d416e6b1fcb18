/*
 * Holds the focus on its back button and closes on that button, or on a button press once the
 * loading screen is gone. Both ways go through Close, which switches the game to create mode
 * before the window goes.
 */
#include "editor/menus/EditorTutorialWindow.h"

#include "frame/GameManager.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"

namespace quelora {

REGISTER_COMPONENT(EditorTutorialWindow);

void EditorTutorialWindow::Describe(Fields& fields) {
    fields("SearchBarTutorialObject", SearchBarTutorialObject);
}

void EditorTutorialWindow::OnFirstFrame() {
    UIWindow::OnFirstFrame();
    if (SearchBarTutorialObject) SearchBarTutorialObject->SetActive(false);
}

void EditorTutorialWindow::Open() {
    UIWindow::Open();
    // OnFrame uses this button without a check, so Open has to run before the first frame does.
    _backButton = OnClick("BackButton", [this] { Close(); });
    _backButton->Select();
}

void EditorTutorialWindow::OnFrame() {
    // It opens behind the loading screen, where an impatient tap would close it unseen, and for good.
    if (Input::AnyButtonPressed() && !LoadingScreenUIWindow::IsOpen()) return Close();
    if (!_backButton->IsSelected()) _backButton->Select();
}

void EditorTutorialWindow::Close() {
    GameManager::CurrentMode = CurrentState::CreateMode;
    SingleWindow::Close();
}

}  // namespace quelora
