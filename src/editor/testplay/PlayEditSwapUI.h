#pragma once

#include "frame/windows/SingleWindow.h"

namespace quelora {

/// The button that leads from a test play back to the editor. It exists while editing too, unseen: that it is open
/// is what tells a test play from any other.
class PlayEditSwapUI : public SingleWindow<PlayEditSwapUI, UIView> {
public:
    static constexpr auto WindowLocation = "UI/LevelEditorUI/PlayEditSwapUI";

    void OnFirstFrame() override;
    void OnFrame() override;

    void OnButtonPressed();
    static void StartEditMode();
    static Routine OpenObjectiveUI(bool openObjectiveUI);
    void BackToSelectionRight();
    void GoToFreeMode();

private:
    Ref<Button> _button;
};

}  // namespace quelora
