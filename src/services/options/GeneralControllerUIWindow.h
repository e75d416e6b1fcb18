#pragma once

#include "frame/windows/SingleWindow.h"

namespace quelora {

/// Shows what a gamepad's buttons do. The template has a page for each kind of gamepad, and decides which is shown.
class GeneralControllerUIWindow : public SingleWindow<GeneralControllerUIWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/GeneralControllerWindow";

    void Describe(Fields& fields) override;
    void Open() override;
    void OnFrame() override;
    static void GoBack();

private:
    Ref<SceneObject> _xboxPage, _psPage, _nintendoPage, _tvOSPage;
};

}  // namespace quelora
