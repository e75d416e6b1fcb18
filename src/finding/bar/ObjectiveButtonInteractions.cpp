/*
 * Shows an objective's hint when its button is clicked and marks that button as the hint's source.
 * OnCreate subscribes the click, and OnButtonClick hands the text to the open ObjectiveUI.
 * ClearMarks is static because it resets the whole bar; ObjectiveUI calls it as well when it hides
 * the hint.
 */
#include "finding/bar/ObjectiveButtonInteractions.h"

#include "finding/bar/ObjectiveUI.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"

namespace quelora {

REGISTER_COMPONENT(ObjectiveButtonInteractions);

namespace {

// Hover gets the same colour, or the mark would vanish under the pointer.
void Mark(const SceneObject& button, Color color, bool chosen) {
    StateColors& colors = button.GetComponent<Button>()->Colors;
    colors.Normal = colors.Hover = color;
    // Not by colour alone.
    if (SceneObject* pointer = button.Find("Chosen")) pointer->SetActive(chosen);
}

}  // namespace

void ObjectiveButtonInteractions::Describe(Fields& fields) {
    fields("SelectionColor", SelectionColor);
}

void ObjectiveButtonInteractions::OnCreate() {
    const Ref<Button> button = GetComponent<Button>();
    button->OnClick.Subscribe(this, &ObjectiveButtonInteractions::OnButtonClick);
    button->OnClick.Subscribe(this, GameManager::PlayButtonClickSound);
}

void ObjectiveButtonInteractions::ClearMarks(const ObjectiveUI& bar) {
    for (const Ref<SceneObject>& button : bar.ObjectivesUIList) {
        if (button) Mark(*button, Color::White(), false);
    }
}

void ObjectiveButtonInteractions::OnButtonClick() {
    if (PlayerInput::UsingController || !ObjectiveUI::IsOpen()) return;
    // Clears first, so that one button at most is marked, and this one's mark isn't wiped.
    ClearMarks(*ObjectiveUI::ActiveUIWindow);
    ObjectiveUI::ActiveUIWindow->ShowTooltip(Tooltip, Object().Position(), IsTranslationKey);
    Mark(Object(), SelectionColor, true);
}

}  // namespace quelora
