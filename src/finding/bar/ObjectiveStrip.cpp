// The objective buttons of `ObjectiveUI`.

#include <algorithm>
#include <cmath>

#include "finding/bar/ObjectiveButtonInteractions.h"
#include "finding/bar/ObjectiveUI.h"
#include "finding/bar/PlaceUIItemAtObjectLocation.h"
#include "finding/camera/CameraMovement.h"
#include "finding/interaction/InteractableObject.h"
#include "frame/common/Term.h"
#include "frame/input/PlayerInput.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/base/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Image.h"

namespace quelora {

namespace {

// The time is the same for any distance, so a longer way is scrolled faster.
constexpr float SCROLL_SECONDS = 2;
/// More than rounding can account for.
constexpr float MOVED_BY_PLAYER = 0.1f;

/// -1 for an object that appears mirrored. Its size is of no account: every picture fills its button.
float Facing(const UniqueIdentificationComponent& placed) {
    // Two mirrorings cancel out: an object at scale -1 in a building at scale -1 faces 1. Without
    // a building only its own scale counts.
    const float building = placed.BuildingPlacedIn ? placed.BuildingPlacedIn->LocalScale.x : 1;
    return placed.Object().LocalScale.x * building < 0 ? -1 : 1;
}

/// The manager's entry as it is now: it may have been found since its button was made.
ObjectiveManager::ObjectivesToComplete EntryOf(const Ref<InteractableObject>& objective) {
    // With no manager or no matching entry the result is a default one; OnButtonPressed ignores an
    // entry without an objective.
    if (!ObjectiveManager::Instance) return {};
    const auto& entries = ObjectiveManager::Instance->ObjectiveObjects;
    const auto entry = std::ranges::find(entries, objective, &ObjectiveManager::ObjectivesToComplete::ObjectiveToFind);
    return entry == entries.end() ? ObjectiveManager::ObjectivesToComplete{} : *entry;
}

}  // namespace

// Copies the example button into the strip and fills it in. An objective that is gone or has no
// UniqueIdentificationComponent gets no button, so the strip can be shorter than the manager's
// list.
void ObjectiveUI::AddObjective(const ObjectiveManager::ObjectivesToComplete& item) {
    const Ref<InteractableObject> objective = item.ObjectiveToFind;
    const auto* placed = objective ? objective->GetComponent<UniqueIdentificationComponent>() : nullptr;
    if (!placed) return;

    SceneObject& button = *Scene::Instantiate(*_exampleObject, &_scrollViewContentTransform->Object());
    // CompleteObjective finds the button by this name.
    button.Name = objective->Name();
    button.SetActive(true);
    const Ref<Image> picture = button.Find<Image>("Image");
    picture->Sprite = placed->UIImage();
    picture->Object().LocalScale = {Facing(*placed), 1};
    if (item.IsCompleted) TickOff(button);

    const Ref<ObjectiveButtonInteractions> hint = button.GetComponent<ObjectiveButtonInteractions>();
    hint->Tooltip = objective->TooltipToFindObject.empty() ? Term("NO_HINT_AVAILABLE") : objective->TooltipToFindObject;
    hint->IsTranslationKey = objective->IsTranslationKey;
    // Captures the objective rather than `item`, whose IsCompleted would stay as it was when the
    // button was made.
    OnClick(button.GetComponent<Button>(), [this, objective] { OnButtonPressed(EntryOf(objective)); });

    ObjectivesUIList.emplace_back(button);
    // Must follow the insertion, because the length is reckoned from the list.
    GetSize();
}

void ObjectiveUI::TickOff(SceneObject& button) const {
    button.GetComponent<Image>()->Color = CompleteColor;
    if (SceneObject* tick = button.Find("Tick")) tick->SetActive(true);
}

float ObjectiveUI::Step() const {
    return _exampleObject->GetRect()->Size().x + _margin;
}

// The last button needs no margin after it. Three buttons 80 wide with a margin of 10 give a
// length of 270 and a content width of 260. The bar grows with the length up to the canvas width;
// beyond that the content scrolls inside it.
void ObjectiveUI::GetSize() {
    const float length = static_cast<float>(ObjectivesUIList.size()) * Step();
    _scrollViewContentTransform->SetSize({length - _margin, _bottomBar->Size().y});
    _bottomBar->SetWidth(std::min(_convasBordermargin + length, _canvasRect->Size().x));
}

Routine ObjectiveUI::ScrollObjectiveIntoView(Ref<SceneObject> item) {
    // It comes to rest as the second button in sight, so that the strip is seen to go on.
    const auto buttonsBefore = std::ranges::find(ObjectivesUIList, item) - ObjectivesUIList.begin();
    // The fifth button has four before it, so the content moves to minus three steps. The first
    // button would give plus one step, which Clamped brings back into the strip's range.
    const float end = _strip->Clamped({static_cast<float>(1 - buttonsBefore) * Step(), 0}).x;
    const float start = _scrollViewContentTransform->AnchoredPosition.x;
    // Remaining momentum would shift the content and pass for the player's hand below.
    _strip->StopMovement();

    for (float progress = 0, last = start; progress < 1;) {
        co_await NextFrame();
        float& x = _scrollViewContentTransform->AnchoredPosition.x;
        // The position differs from the one set last, so the player has taken over and the scroll
        // gives up.
        if (std::abs(x - last) > MOVED_BY_PLAYER) co_return;
        progress += Time::Delta() / SCROLL_SECONDS;
        x = last = Lerp(start, end, progress);
    }
}

// Takes the camera to a found objective; for one not yet found it does nothing. The pause holds
// for the same objective only: pressed at 10 s, it answers again from 12.5 s, while another
// answers at once.
void ObjectiveUI::OnButtonPressed(const ObjectiveManager::ObjectivesToComplete& objective) {
    const Ref<InteractableObject> found = objective.ObjectiveToFind;
    if (PlayerInput::UsingController || !objective.IsCompleted || !found) return;
    if (found == _lastPressedObject && Time::Now() < _timeUntilNewPress) return;
    _lastPressedObject = found;
    _timeUntilNewPress = Time::Now() + TIME_BETWEEN_PRESSES;

    // The previous effect goes first, so that effects do not pile up.
    if (_foundEffect) _foundEffect->Destroy();
    CameraMovement::Instance->SetCameraPosition(found->Object().Position(), false);
    _foundEffect = PlaceUIItemAtObjectLocation::ShowFoundEffect(found->Object());
    found->PlaySound();
}

}  // namespace quelora
