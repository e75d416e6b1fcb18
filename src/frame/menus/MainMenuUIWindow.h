#pragma once

#include "frame/menus/MenuWindow.h"
#include "frame/windows/SingleWindow.h"

namespace quelora {

/// The way to the stories, the editor, the online maps, the options and the credits. It stands over a living map.
class MainMenuUIWindow : public SingleWindow<MainMenuUIWindow, MenuWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/MainMenuWindow";

    Ref<SceneObject> CenterPanelTransform;

    void Describe(Fields& fields) override;
    void Open() override;

    static void StartGame();
    static void StartEditor();
    static void OpenOptions();
    static void OpenCredits();
    /// Connects and signs in first. It outlives this window, so the game manager runs it.
    static Routine OpenOnlineMapSelection();
    static void QuitGame();
    static void OpenDiscord();

    /// Only consoles have a controller applet, or a menu that changes with the connection.
    void callControllerApplet() {}
    void OnlineModeChanged(bool /*online*/) {}

private:
    void RemoveWhatOtherPlatformsShow();
};

}  // namespace quelora
