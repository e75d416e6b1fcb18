#pragma once

#include "frame/windows/SingleWindow.h"

namespace quelora {

/// Names what the game is built with. Closing it opens the main menu.
class CreditsUIWindow : public SingleWindow<CreditsUIWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/CreditsUIWindow";

    void Open() override;
    void Close() override;
};

}  // namespace quelora
