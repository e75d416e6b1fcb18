#pragma once

#include "frame/windows/SingleWindow.h"

namespace quelora {

/// Shows the editor's gestures, once, over its first opening. Any button closes it.
class EditorTutorialWindow : public SingleWindow<EditorTutorialWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/EditorTutorialWindowMobile";

    /// The part about the catalogue's search, which is hidden as long as the search is.
    Ref<SceneObject> SearchBarTutorialObject;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void Open() override;
    void Close() override;

private:
    Ref<Button> _backButton;
};

}  // namespace quelora
