/*
 * Runs the bar of objectives in play mode. OnFirstFrame finds the controls, makes a button for
 * each usable objective of ObjectiveManager and writes the first count. From then on OnFrame fits
 * the bar to the window, and CompleteObjective ticks off a find, scrolls to it and renews the
 * count. ShowCount also passes the news to the next map's button, if there is one. Hints share a
 * single box, which ShowTooltip fills and HideTooltip empties of its marks.
 */
#include "finding/bar/ObjectiveUI.h"

#include <algorithm>

#include "finding/bar/ObjectiveButtonInteractions.h"
#include "frame/GameManager.h"
#include "frame/common/MapNameDisplay.h"
#include "frame/input/PlayerInput.h"
#include "maps/records/HintTerm.h"
#include "platform/input/InputPlayer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Label.h"
#include "platform/ui/graphics/Localize.h"

namespace quelora {

REGISTER_COMPONENT(ObjectiveUI);

namespace {

constexpr float MAX_HINT_WIDTH = 820;
constexpr float MIN_HINT_HEIGHT = 28;
/// A longer hint shrinks rather than cover the map.
constexpr float MAX_HINT_HEIGHT = 110;

void FitBoxToText(RectTransform& box, const Label& text) {
    // Measured before the box changes. With padding of 20 by 10, a text that wants 900 by 15 gets
    // a box of 840 by 38: its width is cut to 820 and its height raised to 28.
    const Vec2 padding = box.Size() - text.GetRect()->Size();
    box.SetWidth(std::min(text.PreferredWidth() + 1, MAX_HINT_WIDTH) + padding.x);
    box.SetHeight(std::clamp(text.PreferredHeight(), MIN_HINT_HEIGHT, MAX_HINT_HEIGHT) + padding.y);
}

}  // namespace

void ObjectiveUI::Describe(Fields& fields) {
    fields("CompleteColor", CompleteColor);
}

void ObjectiveUI::CreateUI() {
    OpenWindow();
    GameManager::CurrentMode = CurrentState::PlayMode;
}

void ObjectiveUI::Close() {
    MapNameDisplay::CloseIfOpen();
    SingleWindow::Close();
}

void ObjectiveUI::OpenMenu() {
    GameManager::Instance->OpenMenu();
}

void ObjectiveUI::OnFirstFrame() {
    if (!GameManager::Instance) return;
    SetUpNextLevelButton();
    // Must precede HideTooltip and AddObjective, which use the controls found here.
    FindControls();
    _menuButton = OnClick("MenuButton", [this] { OpenMenu(); });
    OnClick("ObjectiveTooltip", [this] { HideTooltip(); });
    HideTooltip();

    if (ObjectiveManager::Instance) {
        for (const auto& objective : ObjectiveManager::Instance->ObjectiveObjects) AddObjective(objective);
        ObjectiveManager::Instance->CanContinueToNextLevel();
    }
    // Decided by the buttons made, not by the manager's list, as AddObjective can skip entries.
    _bottomBar->Object().SetActive(!ObjectivesUIList.empty());
    _menuButton->Object().SetActive(true);
    // A controller needs a selection to start from. `_firstObjective` is also where UpdateHintLoop
    // begins again.
    if (PlayerInput::UsingController && !ObjectivesUIList.empty()) {
        _firstObjective = ObjectivesUIList.front()->GetComponent<Selectable>();
        _firstObjective->Select();
        PlayerInput::StartMenuBehaviorController = true;
    }
    ShowCount();
    MapNameDisplay::CreateMapNameDisplay();
}

void ObjectiveUI::FindControls() {
    _strip = Child<ScrollView>("ScaleUIObject/BottomBar/Scroll View");
    _scrollViewContentTransform = _strip->Content;
    _exampleObject = Child("Example");
    _bottomBar = Child<RectTransform>("BottomBar");
    _completedObjectiveLabel = Child<Label>("CompletedObjectiveLabel");
    _objectiveTooltipBox = Child("ScaleUIObject/BottomBar/ObjectiveTooltip");
    _objectiveTooltip = Child<Label>("ObjectiveTooltipText");
    _objectiveTooltip->Object().AddComponent<Localize>();
    _canvasRect = Object().Parent()->GetRect();
}

void ObjectiveUI::OnFrame() {
    // Each frame, because the window can be resized.
    if (_bottomBar) GetSize();
    // Unset when the map has no next-level button.
    if (_nextLevelButton) UpdateNextLevelButton();
}

std::string ObjectiveUI::Fraction(int part, int whole) {
    return std::to_string(part) + "/" + std::to_string(whole);
}

void ObjectiveUI::ShowCount() {
    // A find in the frame in which the bar is made is counted by its set-up.
    if (!_completedObjectiveLabel) return;
    if (const auto& manager = ObjectiveManager::Instance) {
        _completedObjectiveLabel->Text =
            Fraction(manager->CompletedCount(), static_cast<int>(manager->ObjectiveObjects.size()));
    }
    // Comes last, since it may replace the count written above.
    if (_nextLevelButton && !GameManager::Instance->IsSavingRemote) UpdateNextLevelInfo();
}

// Every button of that name is ticked. If several share it, each stops the scroll before, and the
// last one is scrolled to. The count is renewed even when no button matches.
void ObjectiveUI::CompleteObjective(const std::string& name) {
    for (const Ref<SceneObject>& button : ObjectivesUIList) {
        if (!button || button->Name != name) continue;
        scrollRoutine.Stop();
        scrollRoutine = StartRoutine(ScrollObjectiveIntoView(button));
        TickOff(*button);
    }
    ShowCount();
}

// The position is not used: the box stays where it is and only its size changes.
void ObjectiveUI::ShowTooltip(const std::string& text, Vec2, bool translated) {
    _objectiveTooltipBox->SetActive(true);
    _objectiveTooltip->Object().SetActive(true);
    _objectiveTooltip->Text = text;
    _objectiveTooltip->GetComponent<Localize>()->SetTerm(translated ? HintTerm(text) : "");
    // Comes after text and term are set, because it measures the label.
    FitBoxToText(*_objectiveTooltipBox->GetRect(), *_objectiveTooltip);
}

void ObjectiveUI::HideTooltip() {
    _objectiveTooltipBox->SetActive(false);
    _objectiveTooltip->Object().SetActive(false);
    ObjectiveButtonInteractions::ClearMarks(*this);
}

// Each release of "OpenMenu" selects the control to the right, and after the last one starts over
// at the first objective. Nothing happens without a selection.
void ObjectiveUI::UpdateHintLoop() {
    const SceneObject* selected = EventSystem::Selected();
    if (!selected || !InputPlayer::Get().WasReleased("OpenMenu")) return;
    const auto* control = selected->GetComponent<Selectable>();
    Selectable* next = control ? control->FindNeighbour(Heading::Right) : nullptr;
    if (!next) next = _firstObjective.Get();
    if (next) next->Select();
}

}  // namespace quelora
