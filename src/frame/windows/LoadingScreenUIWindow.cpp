/*
 * Opens the loading screen, or reuses the one already open, and feeds it text and progress through
 * static calls. A new window fills itself in when Open runs, from the fields that OpenWindow has
 * set by then; a reused one has its text refreshed directly.
 */
#include "frame/windows/LoadingScreenUIWindow.h"

#include "frame/common/Term.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Fields.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Label.h"
#include "platform/ui/graphics/Localize.h"

namespace quelora {

REGISTER_COMPONENT(LoadingScreenUIWindow);

Ref<LoadingScreenUIWindow> LoadingScreenUIWindow::OpenWindow(std::string text, bool translation) {
    const bool wasOpen = IsOpen();
    LoadingScreenUIWindow& screen = wasOpen ? *ActiveUIWindow : *SingleWindow::OpenWindow();
    screen.LoadingText = std::move(text);
    screen.IsTranslation = translation;
    // A new window is skipped here because its own Open sets the text.
    if (wasOpen) screen.SetLoadingText();
    Log::Info("{} loading window with text: {}", wasOpen ? "Updated" : "Opened", screen.LoadingText);
    return screen;
}

void LoadingScreenUIWindow::SetProgress(float progress) {
    // The bar is found only in Open, which also resets it to 0, so progress reported before then
    // is dropped.
    if (ActiveUIWindow && ActiveUIWindow->_progressImage) ActiveUIWindow->_progressImage->FillAmount = progress;
}

void LoadingScreenUIWindow::Open() {
    UIWindow::Open();
    SetLoadingText();
    _progressImage = Child<Image>("BackgroundImage/LoadingProgress");
    _progressImage->FillAmount = 0;
    ShowOnePicture();
}

void LoadingScreenUIWindow::Close() {
    if (!ActiveUIWindow) return;
    Log::Info("Attempting to close the active loading window with text: {}", ActiveUIWindow->LoadingText);
    SingleWindow::Close();
}

void LoadingScreenUIWindow::SetLoadingText() {
    const SceneObject& holder = Child("BackgroundImage/LoadingText");
    holder.GetComponentInChildren<Localize>()->SetTerm(IsTranslation ? TermName(LoadingText) : "");
    // Literal text is written after the term is set, so that it is the last thing put in the
    // label.
    if (!IsTranslation) holder.GetComponentInChildren<Label>()->Text = LoadingText;
}

void LoadingScreenUIWindow::ShowOnePicture() {
    std::vector<SceneObject*> pictures = Object().Children();
    // Every other direct child counts as a picture, so adding one to the template needs no change
    // here.
    std::erase(pictures, &Child("BackgroundImage"));
    for (SceneObject* picture : pictures) picture->SetActive(false);
    if (!pictures.empty()) Random::Pick(pictures)->SetActive(true);
}

}  // namespace quelora
