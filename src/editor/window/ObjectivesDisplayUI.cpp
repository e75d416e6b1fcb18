/*
 * Shows a button for each objective on the map, with their count against the limit. The list is
 * never patched: UpdateObjectives clears it and builds it again from AllUniqueObjects, so code
 * that marks or unmarks an object must call UpdateIfOpen afterwards. Pressing a button moves the
 * camera to its object and shows an effect there. Showing or hiding the panel is reported to the
 * editor's window, which keeps its own button in step.
 */
#include "editor/window/ObjectivesDisplayUI.h"

#include <fmt/format.h>

#include <utility>

#include "editor/window/LevelBuilderUIWindow.h"
#include "finding/bar/PlaceUIItemAtObjectLocation.h"
#include "finding/camera/CameraMovement.h"
#include "finding/interaction/InteractableObject.h"
#include "frame/GameManager.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/base/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {
namespace {

constexpr std::size_t BUTTONS_IN_A_ROW = 4;
constexpr float ROW_GAP = 10;

}  // namespace

REGISTER_COMPONENT(ObjectivesDisplayUI);

void ObjectivesDisplayUI::UpdateIfOpen() {
    // Does nothing without a live panel, so callers need not check for one.
    if (ActiveUIWindow && !ActiveUIWindow->IsDestroyed()) ActiveUIWindow->UpdateObjectives();
}

void ObjectivesDisplayUI::OnFirstFrame() {
    ActiveUIWindow = this;
    _backgroundImage = Object().Find("BackgroundImage");
    _parentObject = _backgroundImage->Find("Scroll View/Viewport/Content");
    _buttonExample = _parentObject->Find("ObjectiveButtonExample");
    UpdateObjectives();
    // Needs the background found above, as ToggleVisibility returns early without it.
    ToggleVisibility(GameManager::LevelBuilderSettings.ObjectivesVisible);
}

void ObjectivesDisplayUI::ToggleVisibility(bool show) {
    // A call before the first frame has nothing to switch yet; OnFirstFrame applies the setting
    // later.
    if (!_backgroundImage) return;
    _backgroundImage->SetActive(show);
    if (const auto& window = LevelBuilderUIWindow::ActiveUIWindow) window->ToggleObjectiveButton(show);
}

void ObjectivesDisplayUI::UpdateObjectives() {
    ClearOldObjectives();
    for (const auto& placed : UniqueIdentificationComponent::AllUniqueObjects) {
        const auto* objective = placed->GetComponent<InteractableObject>();
        if (objective && objective->IsObjectiveToFind && !placed->IsDeleted && !placed->IsDestroyed())
            AddButton(*placed);
    }
    // Whole-number division: 3 buttons give 3 / 4 + 1 = 1 row and 5 give 2. With buttons 50 high,
    // 5 of them make the content (50 + 10) * 2 = 120 high.
    const std::size_t rows = _buttonList.size() / BUTTONS_IN_A_ROW + 1;
    _parentObject->GetRect()->SetHeight((_buttonExample->GetRect()->Size().y + ROW_GAP) * rows);
    _backgroundImage->Find<Label>("Count")->Text = fmt::format("{}/{}", _buttonList.size(), MOST_OBJECTIVES);
    _backgroundImage->Find("Advice")->SetActive(_buttonList.empty());
}

void ObjectivesDisplayUI::ClearOldObjectives() {
    // The list is emptied in the same step, so the count and the rows in UpdateObjectives cover
    // new buttons only.
    for (const auto& button : std::exchange(_buttonList, {})) {
        button->SetActive(false);
        button->Destroy();
    }
}

void ObjectivesDisplayUI::AddButton(const UniqueIdentificationComponent& obj) {
    SceneObject& button = *Scene::Instantiate(*_buttonExample, _parentObject.Get());
    // Set on the copy, so the example can itself stay hidden in the content.
    button.SetActive(true);
    button.Find<Image>("Icon")->Sprite = obj.UIImage();
    // Holds a Ref because the object may be gone by the time of the press; the button then only
    // clicks.
    button.GetComponent<Button>()->OnClick.Subscribe(this, [this, objective = Ref<SceneObject>(obj.Object())] {
        if (objective) OnButtonPressed(*objective);
        GameManager::PlayButtonClickSound();
    });
    _buttonList.emplace_back(button);
}

void ObjectivesDisplayUI::OnButtonPressed(SceneObject& obj) {
    // Only the same object has to wait. If the pause were 2 seconds, a press at 10 would block it
    // until 12, and an ignored press at 11 would not extend that. Another object is served at
    // once.
    if (_lastPressedObject.Get() == &obj && Time::Now() < _timeUntilNewPress) return;
    _lastPressedObject = obj;
    _timeUntilNewPress = Time::Now() + TIME_BETWEEN_PRESSES;

    if (CameraMovement::Instance) CameraMovement::Instance->SetCameraPosition(obj.Position(), false);
    // Removes the effect of the previous press, so that only the latest object is marked.
    if (_foundEffect) _foundEffect->Destroy();
    _foundEffect = PlaceUIItemAtObjectLocation::ShowFoundEffect(obj);
}

}  // namespace quelora
