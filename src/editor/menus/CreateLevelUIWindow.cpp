/*
 * Open ties the button to StartCreation, which clears away what the scene search finds with a
 * ClickAndDrag before editor mode opens, so that the editor starts without it, and closes the
 * window last.
 */
#include "editor/menus/CreateLevelUIWindow.h"

#include "editor/objects/ClickAndDrag.h"
#include "frame/GameManager.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/ui/controls/Button.h"

namespace quelora {

REGISTER_COMPONENT(CreateLevelUIWindow);

void CreateLevelUIWindow::Describe(Fields& fields) {
    fields("CreateLevel", CreateLevel);
}

void CreateLevelUIWindow::Open() {
    UIWindow::Open();
    OnClick(CreateLevel, StartCreation);
}

void CreateLevelUIWindow::StartCreation() {
    for (const ClickAndDrag* placed : Scene::FindAll<ClickAndDrag>()) placed->Object().Destroy();
    GameManager::Instance->OpenEditorMode();
    CloseIfOpen();
}

}  // namespace quelora
