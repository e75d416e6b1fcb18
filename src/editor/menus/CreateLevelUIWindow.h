#pragma once

#include "frame/windows/SingleWindow.h"

namespace quelora {

/// A prompt that empties the scene and opens the editor on it. No button leads here.
class CreateLevelUIWindow : public SingleWindow<CreateLevelUIWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/CreateLevel";

    Ref<Button> CreateLevel;

    void Describe(Fields& fields) override;
    void Open() override;
    static void StartCreation();
};

}  // namespace quelora
