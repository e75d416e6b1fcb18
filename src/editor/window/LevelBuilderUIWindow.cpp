#include "editor/window/LevelBuilderUIWindow.h"

#include "frame/GameManager.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(LevelBuilderUIWindow);

void LevelBuilderUIWindow::Open() {
    UIWindow::Open();
    GameManager::IsInMenu = GameManager::Instance->IsInPlayMode = GameManager::Instance->IsPlaying = false;
    GameManager::CurrentMode = CurrentState::CreateMode;
}

void LevelBuilderUIWindow::GoToFreeMode() {
    PointerExit();
}

}  // namespace quelora
