/*
 * Shows the rating dialog once, as soon as the main menu is really up, and only on the launch with
 * the set number.
 */
#include "services/review/ReviewPopUp.h"

#include "frame/GameManager.h"
#include "frame/splash/SplashScreenManager.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "platform/base/Log.h"
#include "platform/device/Application.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(ReviewPopUp);

namespace {

/// `IsInMainMenu` alone is set from the very start, before there is a menu or even a canvas.
bool IsMainMenuUp() {
    const bool isLoading =
        GameManager::LoadingAllAssets || SplashScreenManager::Instance || LoadingScreenUIWindow::IsOpen();
    return GameManager::Instance && GameManager::IsInMainMenu && !isLoading;
}

}  // namespace

void ReviewPopUp::Describe(Fields& fields) {
    ReviewPrompt::Describe(fields);
    fields("LaunchesUntilPrompt", _launchesUntilPrompt);
}

void ReviewPopUp::OnFirstFrame() {
    Log::Info("{}", Application::Identifier());
    // With 3 set, the second and the fourth launch both remove the component before it can ask.
    if (GameManager::Instance && GameManager::Instance->AmountOfLaunches != _launchesUntilPrompt) DestroyComponent();
}

void ReviewPopUp::OnFrame() {
    if (_isShowing || !IsMainMenuUp()) return;
    // Without this flag every further frame would open another dialog.
    _isShowing = true;
    ShowReviewPopUp();
    // The menu stays disabled under the dialog until DialogReply enables it again.
    GameManager::Instance->DisableMenu();
}

}  // namespace quelora
