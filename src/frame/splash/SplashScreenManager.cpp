/*
 * Runs the start-up splash as a single coroutine that begins on the first frame and ends by
 * destroying its own object. The cursor stays hidden until just before that.
 */
#include "frame/splash/SplashScreenManager.h"

#include "frame/GameManager.h"
#include "maps/LevelEditorSaveLoad.h"
#include "platform/device/Screen.h"
#include "platform/scene/Fields.h"
#include "platform/ui/graphics/Image.h"

namespace quelora {

REGISTER_COMPONENT(SplashScreenManager);

void SplashScreenManager::Describe(Fields& fields) {
    fields("SplashScreens", SplashScreens)("LoadingAnimation", LoadingAnimation);
}

void SplashScreenManager::OnFirstFrame() {
    Instance = this;
    StartRoutine(PlaySplashScreen());
}

Routine SplashScreenManager::PlaySplashScreen() {
    Screen::SetCursorVisible(false);
    // Index 0 is the backdrop, so three images mean two waits, 4 seconds in all, plus the hold.
    for (size_t i = 1; i < SplashScreens.size(); ++i) {
        FadeInSplashScreen(i);
        co_await Seconds(WAIT_TIME);
        // Only the last image is held, polling once a frame until both loading flags are clear.
        if (i + 1 == SplashScreens.size() && LoadingAnimation) {
            while (LevelEditorSaveLoad::LoadingMainMenuScene || GameManager::LoadingAllAssets) co_await NextFrame();
            LoadingAnimation->SetActive(false);
        }
        FadeOutSplashScreen(i);
    }
    FadeOutSplashScreen(0);
    Screen::SetCursorVisible(true);
    Object().Destroy();
}

void SplashScreenManager::FadeInSplashScreen(size_t i) {
    if (i < SplashScreens.size()) SplashScreens[i]->Color.a = 1;
}

}  // namespace quelora
