#pragma once

#include "frame/windows/SingleWindow.h"

namespace quelora {

/// The notice for platforms that sign the player in with an account of their own. Nothing opens it on this one.
class SignInMenu : public SingleWindow<SignInMenu> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/SignInMenu";
    static constexpr float MINIMUM_TIME_TO_SHOW_LOADINGWINDOW = 1.5f;

    /// It takes the place of the loading screen.
    static Ref<SignInMenu> OpenWindow();
};

}  // namespace quelora
