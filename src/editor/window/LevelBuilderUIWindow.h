#pragma once

#include "editor/tooltip/TooltipBox.h"
#include "frame/windows/SingleWindow.h"

namespace quelora {

/// The editor's window: toolbar, side menus, catalogue and the bar of the selected object.
class LevelBuilderUIWindow : public SingleWindow<LevelBuilderUIWindow>, public TooltipBox {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/LevelBuilderUI";

    void Open() override;
    /// Ends gamepad navigation of the panels and tidies the menus away.
    void GoToFreeMode();
};

}  // namespace quelora
