#pragma once

#include "frame/menus/MenuWindow.h"
#include "frame/windows/SingleWindow.h"

namespace quelora {

/// The way into the editor from the main menu: a new map, or one of the player's own.
class LevelEditorMenuWindow : public SingleWindow<LevelEditorMenuWindow, MenuWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/LevelEditorMenuWindow";

    void Open() override;

    static void OpenNewMap();
    static void OpenLoadWindow();
    static void ReturnToMainMenu();
};

}  // namespace quelora
