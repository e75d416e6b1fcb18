// The next map's button of `ObjectiveUI`, and its lock.

#include "editor/tooltip/TooltipBox.h"
#include "finding/bar/ObjectiveUI.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "maps/LevelData.h"
#include "maps/ObjectivesSaveLoad.h"
#include "online/DBManager.h"
#include "platform/input/InputPlayer.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Animator.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

namespace {

// The lock stays in place this long while its opening plays.
constexpr double UNLOCK_SECONDS = 2.5;

}  // namespace

// Outside play mode, or when there is a CurrentMapInfo, the button is hidden and
// `_nextLevelButton` stays unset. OnFrame and ShowCount test for that before they come here.
void ObjectiveUI::SetUpNextLevelButton() {
    if (!GameManager::Instance->IsInPlayMode || DBManager::CurrentMapInfo)
        return Child("NextLevelButton").SetActive(false);

    _nextLevelButton = OnClick("NextLevelButton", [this] { OpenNextLevel(); });
    _nextLevelButton->Interactable = false;
    _lockObject = _nextLevelButton->Object().Find("LockV2");
    _lockText = _nextLevelButton->Object().Find<Label>("LockV2/LockInfo");
    TooltipBox::AddTooltipToButton(_nextLevelButton->Object(), "NEXT_LEVEL", false, true, "InGame", false);
}

// With a controller the button is not clicked: "Flip" stands in for it and calls OpenNextLevel
// directly.
void ObjectiveUI::UpdateNextLevelButton() {
    if (!PlayerInput::UsingController) return DisableButtons(_nextLevelButton);
    EnableXboxButton(_nextLevelButton);
    if (InputPlayer::Get().WasPressed("Flip")) OpenNextLevel();
}

// Hides the button when the map isn't in the collection or is its last. Otherwise the next map's
// RequiredFinds decides: if it is 10, then 7 finds show "7/10" on the lock and 10 finds open it.
void ObjectiveUI::UpdateNextLevelInfo() {
    const GameManager& game = *GameManager::Instance;
    if (!game.CurrentLevelData) return;
    const auto& maps = game.CurrentLevelData->LevelCollection;
    const auto index = game.CurrentLevelData->IndexOf(game.CurrentLevelName);
    if (!index || *index + 1 == maps.size()) return _nextLevelButton->Object().SetActive(false);

    const auto stored = ObjectivesSaveLoad::CollectCompletedObjectives(game.CurrentLevelName);
    // Replaces the count that ShowCount has just written with the stored finds of this map.
    _completedObjectiveLabel->Text = Fraction(static_cast<int>(stored.size()), maps[*index].ObjectivesInMap);

    const int found = GameManager::AmountOfCompletedObjects;
    const int required = maps[*index + 1].RequiredFinds;
    if (found < required) {
        PlayFoundObjectAnimation(found, required);
    } else {
        StartRoutine(PlayUnlockAnimation(found, required));
    }
}

// The lock may lack an animator; its text is updated all the same.
void ObjectiveUI::AnimateLock(const std::string& clip, int completedObj, int reqFinds) {
    _lockText->Text = Fraction(completedObj, reqFinds);
    if (auto* animator = _lockObject->GetComponent<Animator>()) animator->SetTrigger(clip);
}

void ObjectiveUI::PlayFoundObjectAnimation(int completedObj, int reqFinds) {
    if (!_lockObject) return;
    _lockObject->SetActive(true);
    _lockText->Object().SetActive(true);
    _nextLevelButton->Interactable = false;
    AnimateLock("PlayObjectFound", completedObj, reqFinds);
}

// The lock stays active during the wait, which keeps OpenNextLevel shut until the animation is
// over.
Routine ObjectiveUI::PlayUnlockAnimation(int completedObj, int reqFinds) {
    if (!_lockObject) co_return;
    AnimateLock("PlayLevelUnlock", completedObj, reqFinds);
    co_await Seconds(UNLOCK_SECONDS);
    _lockObject->SetActive(false);
    _lockText->Object().SetActive(false);
    _nextLevelButton->Interactable = true;
}

// An active lock is the real barrier. `Interactable` alone would not do, since the controller's
// press doesn't pass through the button.
void ObjectiveUI::OpenNextLevel() {
    if (!_lockObject || _lockObject->IsActiveSelf()) return;
    GameManager::CreateConfirmationWindow([] { GameManager::Instance->StartNextMap(); }, {}, "CONTINUE_TO_NEXT_LEVEL",
                                          "NEXT_LEVEL_TITLE");
}

}  // namespace quelora
