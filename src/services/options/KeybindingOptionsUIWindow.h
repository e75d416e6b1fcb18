#pragma once

#include "frame/windows/SingleWindow.h"

namespace quelora {

/// Hosts the key-remapping screen, which brings a canvas of its own. Closing it opens the general options.
class KeybindingOptionsUIWindow : public SingleWindow<KeybindingOptionsUIWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/KeybindingOptionsWindow";
    static constexpr auto SpawnLocation = "";

    void OnFirstFrame() override;
    void Open() override;
    void Close() override;

private:
    void ControllerChanged();
};

}  // namespace quelora
