/*
 * Notes the frame in which a window is created, so that `Open`, run from its first frame once menu
 * navigation has begun, can hand that number to the dialog dismissal before it sets the mode.
 */
#include "frame/windows/UIWindow.h"

#include "frame/GameManager.h"
#include "platform/base/Time.h"

namespace quelora {

void UIWindow::OnCreate() {
    UIView::OnCreate();
    _createdInFrame = Time::Frame();
}

void UIWindow::OnFirstFrame() {
    GameManager::BeginMenuNavigation();
    Open();
}

void UIWindow::Open() {
    GameManager::DismissDialogs(_createdInFrame);
    GameManager::CurrentMode = CurrentState::MainMenu;
}

}  // namespace quelora
