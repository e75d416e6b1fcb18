/*
 * Makes a click on the button show the rating dialog and play a sound. Either answer removes the
 * component, and the button, which stays behind, is disabled then.
 */
#include "services/review/PromptReviewButton.h"

#include "frame/GameManager.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"

namespace quelora {

REGISTER_COMPONENT(PromptReviewButton);

void PromptReviewButton::OnCreate() {
    _button = GetComponent<Button>();
    _button->OnClick.Subscribe(this, &PromptReviewButton::ShowReviewPopUp);
    _button->OnClick.Subscribe(this, GameManager::PlayButtonClickSound);
}

void PromptReviewButton::OnDestroy() {
    _button->Interactable = false;
}

}  // namespace quelora
