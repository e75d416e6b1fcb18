// The bar that names the one selected object and offers what applies to it.

#include <algorithm>

#include "editor/LevelEditorPlayer.h"
#include "editor/catalogue/ListItem.h"
#include "editor/objects/SelectedObject.h"
#include "editor/window/LevelBuilderUIWindow.h"
#include "editor/window/LevelEditorIconData.h"
#include "editor/window/ObjectivesDisplayUI.h"
#include "finding/characters/CharacterMovebehaviour.h"
#include "finding/interaction/InteractableBuilding.h"
#include "frame/GameManager.h"
#include "frame/common/MapNameDisplay.h"
#include "frame/menus/IngamePauseUIWindow.h"
#include "maps/UniqueIdentificationComponent.h"
#include "maps/records/HintTerm.h"
#include "platform/base/Log.h"
#include "platform/scene/RectTransform.h"
#include "platform/text/Localization.h"
#include "platform/ui/graphics/CanvasGroup.h"
#include "platform/ui/graphics/Localize.h"

namespace quelora {
namespace {

using Window = LevelBuilderUIWindow;
using Identity = UniqueIdentificationComponent;

/// The width of the bar of a plain prop, in buttons: its two, and room for its name.
constexpr int NARROWEST_BAR = 3;

/// The `T` of each selected object that has one.
template <class T>
std::vector<T*> Selected() {
    // Null entries and objects without a T are left out, so the result can be shorter than the
    // selection, but it keeps its order. The pointers own nothing.
    std::vector<T*> found;
    for (const auto& selected : LevelEditorPlayer::CurrentSelectedObjects) {
        if (T* component = selected ? selected->GetComponent<T>() : nullptr) found.push_back(component);
    }
    return found;
}

bool IsObjective(const SceneObject& object) {
    const auto* interactable = object.GetComponent<InteractableObject>();
    return interactable && interactable->IsObjectiveToFind;
}

void Mark(SceneObject& object) {
    // The flag records that the component exists only for the sake of the objective, which tells
    // Unmark that it may remove it.
    if (!object.GetComponent<InteractableObject>()) object.AddComponent<InteractableObject>()->AddedThroughCode = true;
    object.GetComponent<InteractableObject>()->IsObjectiveToFind = true;
}

void Unmark(const SceneObject& object) {
    auto* interactable = object.GetComponent<InteractableObject>();
    if (!interactable) return;
    interactable->IsObjectiveToFind = false;
    // A component that Mark added goes, and its hint with it. One that the object had before
    // stays, with its hint, and only loses the objective flag.
    if (interactable->AddedThroughCode) interactable->DestroyComponentNow();
}

/// As a player reads it.
std::string HintOf(const InteractableObject& objective) {
    const std::string& hint = objective.TooltipToFindObject;
    // A key without a translation is shown as it stands, so the player still gets some text.
    return objective.IsTranslationKey ? Localization::Find(HintTerm(hint)).value_or(hint) : hint;
}

// The result is false in every case, so ToggleObjective can show the reason and report the refusal
// in one statement.
bool Refuse(const char* reason) {
    GameManager::CreateErrorWindow({}, reason, "ERROR_TITLE_TEXT");
    return false;
}

}  // namespace

void Window::SetUpObjectBar() {
    _topBar = Child("TopPanel");
    TopPanel = _topBar->GetComponent<CanvasGroup>();
    _objectiveButton = Wire("IsObjectiveButton", &Window::PressObjective, "MAKE_OBJECTIVES", Tip::Below);
    _tooltipButton = Wire("AddToolTipButton", &Window::AddToolTip, "ADD_DESCRIPTION", Tip::Below);
    _foregroundBackgroundButton =
        Wire("CycleTroughGroundsButton", &Window::CycleTroughDepthLayer, "CYCLE_THROUGH_LAYERS", Tip::Below);
    _toggleInside = Wire("ToggleInsideButton", &Window::OnBuildingInsideToggled, "TOGGLE_INSIDE", Tip::Below);
    _itemLocalizedName = _topBar->Find<Localize>("ItemNameBackground/ItemNameText");
    // Hidden until ShowTopBarLogic finds exactly one selected object.
    _topBar->SetActive(false);
}

// Called every frame by OnFrame, so it rebuilds only when the selected object differs from the
// remembered one. ResetCurrentSelected forces a rebuild by clearing that memory.
void Window::ShowTopBarLogic() {
    if (IngamePauseUIWindow::IsOpen()) return DisableTopBar();
    // Nothing may change while a handle is held: a rebuild makes all handles anew, including the
    // one in the hand.
    if (GameManager::Instance->EditorPlayer->IsHoldingWaypoint) return;

    const auto& selection = LevelEditorPlayer::CurrentSelectedObjects;
    // Two or more selected objects hide the bar just as none does, and so does a single entry that
    // has become null.
    if (selection.size() != 1 || !selection.front()) return DisableTopBar();
    if (selection.front() != _CurrentSelectedObject) {
        _CurrentSelectedObject = selection.front();
        RebuildTopContent();
    }
    FollowCharacter();
}

// Also called by the buttons after they change something, since the selected object is then still
// the same and ShowTopBarLogic would see no reason to refresh.
void Window::RebuildTopContent() {
    if (!_CurrentSelectedObject) return DisableTopBar();
    const auto& identity = *_CurrentSelectedObject->GetComponent<Identity>();
    const int buttons = ShowButtonsFor(*_CurrentSelectedObject);
    // The width follows the button count: an objective that is also a building counts 3 + 1 + 1 =
    // 5, which at a button width of 40 makes 200.
    _topBar->GetRect()->SetWidth(static_cast<float>(buttons) * _objectiveButton->GetRect()->Size().x);
    _topBar->SetActive(true);
    _itemLocalizedName->SetTerm(ListItem::TermCategory(identity.CurrentTimePeriode) + "/" + identity.ObjectName);
    // The bar and the map's name take turns: DisableTopBar brings the name back.
    MapNameDisplay::CloseIfOpen();
    UpdateInputVectors();
}

/// Gives the width of the bar, in buttons.
int Window::ShowButtonsFor(const SelectedObject& selected) {
    const bool isObjective = IsObjective(selected.Object());
    SetIcon(*_objectiveButton, isObjective ? Icons().IsObjectifOn : Icons().IsObjectifOff);
    _tooltipButton->SetActive(isObjective);

    const auto* building = selected.GetComponent<InteractableBuilding>();
    _toggleInside->SetActive(building != nullptr);
    if (building) SetIcon(*_toggleInside, building->IsShowingBuilding ? Icons().HouseOutside : Icons().HouseInside);

    const std::array layers{Icons().BackgroundForeground1, Icons().BackgroundForeground2,
                            Icons().BackgroundForeground3};
    // Layers 0 to 2 have an icon. For any other value the button keeps the icon it had, and the
    // bar is still shown.
    if (const int layer = selected.GetComponent<Identity>()->GetLayer(); layer >= 0 && layer < std::ssize(layers)) {
        SetIcon(*_foregroundBackgroundButton, layers.at(static_cast<std::size_t>(layer)));
    } else {
        Log::Error("TO MUCH LAYERS");
    }
    // Each condition counts as 0 or 1, so a plain prop gives 3 and a character that is an
    // objective gives 3 + 1 + 0 + 1 = 5.
    return NARROWEST_BAR + isObjective + (building != nullptr) +
           (selected.GetComponent<CharacterMovebehaviour>() != nullptr);
}

void Window::DisableTopBar() {
    // With no selection this runs every frame, so the name is opened only if it is not there yet.
    if (!MapNameDisplay::IsOpen()) ShowMapName();
    _topBar->SetActive(false);
    ClearSpawnedWaypoints();
    // Forgetting the object makes ShowTopBarLogic rebuild the bar when the same one is selected
    // again.
    ResetCurrentSelected();
}

void Window::PressObjective() {
    LevelEditorPlayer::DropSelection();
    for (const Identity* selected : Selected<Identity>()) {
        const bool wasAllowed = ToggleObjective(selected->Object());
        // After each, since the panel's count is what holds the limit.
        ObjectivesDisplayUI::UpdateIfOpen();
        // The first refusal ends the round. With room for two more objectives and four unmarked
        // objects of different kinds selected, two are marked, the third brings one message and
        // the fourth is not tried.
        if (!wasAllowed) break;
    }
    RebuildTopContent();
}

/// Says whether the rules allowed it.
bool Window::ToggleObjective(SceneObject& object) {
    // Comes before the other rules, and by now the twin that was found has lost its mark. This
    // object loses its own too before the refusal is shown.
    if (ObjectiveOfTypeExists(*object.GetComponent<Identity>())) {
        Unmark(object);
        return Refuse("ONLY_UNIQUE_ITEMS_OBJECTIVE_TEXT");
    }
    // Tested before the limit, so that an objective can still be taken off when the panel is full.
    if (IsObjective(object)) {
        Unmark(object);
        return true;
    }
    if (_objectivesUI->MaxObjectiveAmountReached()) return Refuse("MAX_OBJECTIVES_REACHED_TEXT");

    Mark(object);
    // The answer comes later, when this window may be gone, so the callback captures nothing and
    // looks for the active window then.
    const Action askForHint = [] {
        if (ActiveUIWindow) ActiveUIWindow->AddToolTip();
    };
    GameManager::CreateConfirmationWindow(askForHint, {}, "SET_HINT_TEXT", "SET_HINT_TITLE");
    return true;
}

// More than a question, since a match changes the map. Objects are of one kind when their
// IdentificationNumber is equal; the object itself and deleted ones do not count. The search stops
// at the first match, which is unmarked and the panel refreshed.
bool Window::ObjectiveOfTypeExists(const Identity& id) {
    const auto twin = std::ranges::find_if(Identity::AllUniqueObjects, [&](const auto& other) {
        return other.Get() != &id && !other->IsDeleted && other->IdentificationNumber == id.IdentificationNumber;
    });
    if (twin == Identity::AllUniqueObjects.end()) return false;
    Unmark((*twin)->Object());
    ObjectivesDisplayUI::UpdateIfOpen();
    return true;
}

void Window::AddToolTip() {
    const auto* objective =
        _CurrentSelectedObject ? _CurrentSelectedObject->GetComponent<InteractableObject>() : nullptr;
    // Nothing to describe when the bar has no object, or when the object has no
    // InteractableObject.
    if (!objective) return;
    LevelEditorPlayer::DropSelection();
    GameManager::CreateInputWindow(ChangeToolTip, ReturnToFreeMode, HintOf(*objective), "CHANGE_OBJECT_TOOLTIP");
}

void Window::ChangeToolTip(const std::string& ToolTipText) {
    // The text goes to every selected object with an InteractableObject, as the selection stands
    // when the answer arrives, and not just to the one whose hint was offered for editing.
    for (InteractableObject* objective : Selected<InteractableObject>()) {
        objective->TooltipToFindObject = ToolTipText;
        // Typed text is meant literally; with the flag left on, HintOf would look it up as a key.
        objective->IsTranslationKey = false;
    }
}

void Window::CycleTroughDepthLayer() {
    const auto selected = Selected<Identity>();
    if (selected.empty()) return;
    // The first object steps on and the others take over its layer, so a mixed selection ends up
    // on one. If the first goes from 0 to 1, objects on 0, 2 and 2 all end on 1.
    const int layer = selected.front()->CylceTroughLayers();
    for (std::size_t i = 1; i < selected.size(); ++i) selected[i]->ChangeDepthLayer(layer);
    RebuildTopContent();
}

void Window::OnBuildingInsideToggled() {
    for (InteractableBuilding* building : Selected<InteractableBuilding>()) building->ToggleInside(true);
    // Lets the house icon follow the new IsShowingBuilding.
    RebuildTopContent();
}

}  // namespace quelora
