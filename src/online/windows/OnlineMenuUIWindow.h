#pragma once

#include "frame/menus/MenuWindow.h"
#include "frame/windows/SingleWindow.h"

namespace quelora {

/// The way to everybody's maps and to the player's own. Each choice connects first.
class OnlineMenuUIWindow : public SingleWindow<OnlineMenuUIWindow, MenuWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/OnlineMenuUIWindow";

    void Open() override;

    /// The browser opens even when the service cannot be reached, for the sake of the downloaded maps.
    static Routine OpenOnlineMapsWindow();
    static Routine OpenMyMapsWindow();
    static void BackToMainMenu();
};

}  // namespace quelora
