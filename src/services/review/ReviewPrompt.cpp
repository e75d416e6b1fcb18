/*
 * Shows the rating dialog and acts on the caption of the button that was pressed. The first button
 * opens the store page, and both remove the component.
 */
#include "services/review/ReviewPrompt.h"

#include "frame/GameManager.h"
#include "platform/device/Application.h"
#include "platform/scene/Fields.h"
#include "platform/ui/screens/AlertDialog.h"

namespace quelora {
namespace {

// The app's identifier is appended to this. Platforms other than Amazon and Huawei get the general
// market scheme.
const char* StorePagePrefix(AndroidPlatform store) {
    if (store == AndroidPlatform::Amazon) return "amzn://apps/android?p=";
    return store == AndroidPlatform::Huawei ? "appmarket://details?id=" : "market://details?id=";
}

}  // namespace

void ReviewPrompt::Describe(Fields& fields) {
    fields("Title", _title)("Message", _message)("Buttons", _buttons);
}

void ReviewPrompt::ShowReviewPopUp() {
    AlertDialog::Show(_title, _message, {_buttons.begin(), _buttons.end()},
                      [prompt = Ref<ReviewPrompt>(this)](const std::string& caption) {
                          // The answer may come after the component is gone, so the reference is
                          // tested first.
                          if (prompt) prompt->DialogReply(caption);
                      });
}

void ReviewPrompt::DialogReply(const std::string& caption) {
    GameManager::Instance->EnableMenu();
    // Buttons are told apart by their text alone, so the two captions must differ. Any other
    // caption leaves the component in place.
    if (caption == _buttons[0]) return FirstButtonPressed();
    if (caption == _buttons[1]) SecondButtonPressed();
}

void ReviewPrompt::FirstButtonPressed() {
    Application::OpenUrl(StorePagePrefix(GameManager::Instance->CurrentAndroidPlatform) + Application::Identifier());
    DestroyComponent();
}

void ReviewPrompt::SecondButtonPressed() {
    DestroyComponent();
}

}  // namespace quelora
