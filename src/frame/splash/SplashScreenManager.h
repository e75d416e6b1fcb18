#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace quelora {

class Image;

/// Shows its images in turn while the game starts, and holds the last until the main menu is ready.
class SplashScreenManager : public Component {
public:
    /// Seconds that each image is shown.
    static constexpr float WAIT_TIME = 2;

    /// The game takes no input while it is live.
    static inline auto& Instance = RunState<Ref<SplashScreenManager>>();

    /// The first is the backdrop; the others appear over it.
    std::vector<Ref<Image>> SplashScreens;
    /// Without it the last image is not held.
    Ref<SceneObject> LoadingAnimation;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    Routine PlaySplashScreen();
    /// An image comes at once and stays: they all go together, with the splash itself.
    void FadeInSplashScreen(size_t i);
    void FadeOutSplashScreen(size_t i) { FadeInSplashScreen(i); }
};

}  // namespace quelora
