#pragma once

#include <string>

#include "frame/windows/SingleWindow.h"

namespace quelora {

class Image;

/// Covers every long operation with a line of text, a bar and one of several pictures.
class LoadingScreenUIWindow : public SingleWindow<LoadingScreenUIWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/LoadingWindow";
    static constexpr auto SpawnLocation = "Canvas/LoadingWindow";

    std::string LoadingText;
    /// `LoadingText` is a key under "InGame/".
    bool IsTranslation = false;

    /// An open loading screen only changes its text, and keeps its progress.
    static Ref<LoadingScreenUIWindow> OpenWindow(std::string text, bool translation);
    /// From 0 to 1. Does nothing when no loading screen is open.
    static void SetProgress(float progress);

    void Open() override;
    void Close() override;
    void SetLoadingText();

private:
    void ShowOnePicture();

    Ref<Image> _progressImage;
};

}  // namespace quelora
