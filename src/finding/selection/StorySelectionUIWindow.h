#pragma once

#include <vector>

#include "frame/windows/SingleWindow.h"

namespace quelora {

/// Lists the stories. Each entry is a `StoryButton`, which looks after itself.
class StorySelectionUIWindow : public SingleWindow<StorySelectionUIWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/StorySelectionWindow";

    std::vector<Ref<Button>> BackButtons;

    void Describe(Fields& fields) override;
    void Open() override;
};

}  // namespace quelora
