#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace quelora {

/// A menu that slides out of a button of the editor's toolbar. The button has its tooltip only while the menu is shut.
class SideMenu {
public:
    /// Canvas units. A slide slows down as it nears its aim, so it aims beyond the width at which it stops.
    struct Widths {
        float Open, OpenAim, Shut, ShutAim;
    };

    SideMenu() = default;
    SideMenu(SceneObject& menu, SceneObject& button, SceneObject& tooltipPlace, std::string tooltip, Widths widths);

    bool IsOpen() const { return _isOpen; }
    void Toggle();
    void Shut();
    /// One frame of the slide.
    void Slide();

private:
    void SetShown(bool shown);

    Ref<SceneObject> _menu, _button, _tooltipPlace;
    std::string _tooltip;
    Widths _widths{};
    bool _isOpen = false, _isSliding = false;
};

}  // namespace quelora
