/*
 * Gives a placed object its identity, its depth layer and its entry in `AllUniqueObjects`, the
 * shared list that both the objective check and the parent search go through. An object whose
 * layer wasn't set before its first frame gets the lowest one and is checked for other objectives
 * of its kind. Layer changes spread to the objects inside it. Linking to a building runs as a
 * routine, because it has to wait until a respawn has placed the objects.
 */
#include "maps/UniqueIdentificationComponent.h"

#include <algorithm>
#include <utility>

#include "editor/LevelEditorPlayer.h"
#include "editor/objects/SelectedObject.h"
#include "editor/window/LevelBuilderUIWindow.h"
#include "editor/window/ObjectivesDisplayUI.h"
#include "finding/characters/CharacterMovebehaviour.h"
#include "finding/interaction/InteractableBuilding.h"
#include "frame/GameManager.h"
#include "maps/LevelEditorSaveLoad.h"
#include "platform/base/ParseNumber.h"
#include "platform/render/ParticleRenderer.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(UniqueIdentificationComponent);

void UniqueIdentificationComponent::Describe(Fields& fields) {
    fields("IdentificationNumber", IdentificationNumber)("UIImage", _uiImage);
    fields("CurrentTimePeriode", CurrentTimePeriode)("CurrentCategory", CurrentCategory);
    fields("CanBePlacedInBuilding", CanBePlacedInBuilding)("SortOrderOffset", SortOrderOffset);
    // A copy is named after a number, so it could not tell its catalogue name by itself.
    fields("ObjectName", ObjectName);
}

Sprite UniqueIdentificationComponent::UIImage() const {
    // Without a path there is nothing to load, so the caller gets an empty sprite.
    return _uiImage.empty() ? Sprite() : Sprite::Load(_uiImage);
}

Vec2 UniqueIdentificationComponent::PlacedPosition() const {
    const auto* walker = GetComponent<CharacterMovebehaviour>();
    return walker ? walker->PlacedPosition() : Object().Position();
}

Vec2 UniqueIdentificationComponent::PlacedScale() const {
    const auto* walker = GetComponent<CharacterMovebehaviour>();
    return walker ? walker->PlacedScale() : Object().WorldScale();
}

void UniqueIdentificationComponent::OnCreate() {
    DepthLayer = _chosenLayer = LowestLayer();
}

void UniqueIdentificationComponent::OnFirstFrame() {
    // A layer set before the first frame marks the object as loaded: it keeps that layer and the
    // player isn't asked about objectives. The test comes first because `ChangeDepthLayer` sets
    // the same flag.
    if (!SetByLoading) {
        ChangeDepthLayer(LowestLayer());
        CheckIfObjectivesShouldBeCleared();
    }
    Register();
}

void UniqueIdentificationComponent::OnDestroy() {
    std::erase_if(AllUniqueObjects, [this](const auto& entry) { return entry.Get() == this; });
}

void UniqueIdentificationComponent::Register() {
    // The exchange makes a repeated call harmless, so an object registered before its first frame
    // isn't listed twice.
    if (!std::exchange(_registered, true)) AllUniqueObjects.emplace_back(this);
}

void UniqueIdentificationComponent::ChangeDepthLayer(int layer) {
    // Keeps the requested layer apart from `DepthLayer`, the one shown. An object with chosen
    // layer 3 in a building on 5 is shown on 5, and returns to 3 when the building goes down to 2.
    _chosenLayer = layer;
    SetByLoading = true;
    ShowOnLayer(layer);
}

void UniqueIdentificationComponent::ShowOnLayer(int layer) {
    const auto* building = BuildingPlacedIn ? BuildingPlacedIn->GetComponent<UniqueIdentificationComponent>() : nullptr;
    // Loading raises what stands in a building to the building's layer, so the editor must show no other.
    if (building) layer = std::max(layer, building->DepthLayer);
    // Must be set before the children are visited, since those placed in this object read it as
    // their lower bound.
    DepthLayer = layer;
    // This also reaches the pieces of objects standing inside and gives them this object's layer.
    // The loop over the children comes afterwards to put them back on their own.
    for (Sortable* piece : Object().GetComponentsInChildren<Sortable>(Include::Inactive)) {
        piece->SortingOrder = dynamic_cast<ParticleRenderer*>(piece) ? layer + 1 : layer;
    }
    for (const SceneObject* child : Object().Children()) {
        if (auto* inside = child->GetComponent<UniqueIdentificationComponent>())
            inside->ShowOnLayer(inside->_chosenLayer);
    }
}

void UniqueIdentificationComponent::DecreaseDepthLayer() {
    // Steps from the layer shown, not the chosen one. In a building on 5, an object with chosen
    // layer 3 gets 4 as its new choice and is still shown on 5.
    ChangeDepthLayer(std::max(DepthLayer - 1, LowestLayer()));
}

void UniqueIdentificationComponent::IncreaseDepthLayer() {
    ChangeDepthLayer(std::min(DepthLayer + 1, HighestLayer()));
}

int UniqueIdentificationComponent::CylceTroughLayers() {
    // Past the highest layer it starts again at the lowest. `DepthLayer` is returned because a
    // building may show the object above the layer just chosen.
    ChangeDepthLayer(DepthLayer < HighestLayer() ? DepthLayer + 1 : LowestLayer());
    return DepthLayer;
}

std::vector<Ref<InteractableObject>> UniqueIdentificationComponent::OtherObjectivesOfThisKind() const {
    const auto& selection = LevelEditorPlayer::CurrentSelectedObjects;
    std::vector<Ref<InteractableObject>> objectives;
    for (const auto& other : AllUniqueObjects) {
        // Objects of one kind share an `IdentificationNumber`. This object itself and those marked
        // as deleted don't count.
        if (other.Get() == this || other->IsDeleted || other->IdentificationNumber != IdentificationNumber) continue;
        auto* interactable = other->GetComponent<InteractableObject>();
        const bool isSelected =
            std::ranges::count(selection, Ref<SelectedObject>(other->GetComponent<SelectedObject>()));
        // Selected objects are left out, so an objective that is part of the current selection
        // doesn't raise the question.
        if (interactable && interactable->IsObjectiveToFind && !isSelected) objectives.emplace_back(interactable);
    }
    return objectives;
}

void UniqueIdentificationComponent::CheckIfObjectivesShouldBeCleared() {
    const auto objectives = OtherObjectivesOfThisKind();
    if (objectives.empty()) return;

    ObjectivesDisplayUI::UpdateIfOpen();
    LevelBuilderUIWindow::CloseIfOpen();
    // The answer comes later, when this object may be gone, so the actions hold a reference they
    // can test instead of `this`.
    const Ref<UniqueIdentificationComponent> self = this;
    // Keeping the existing objectives means removing the object just placed. Either answer first
    // reopens the builder window that was closed above.
    const Action keepObjective = [self] {
        LevelBuilderUIWindow::OpenWindow();
        if (self) self->Withdraw();
    };
    // Clears the mark on the others and on this object too, so all of them stay placed but none is
    // an objective. References are tested one by one, as some objects may have been destroyed
    // meanwhile.
    const Action removeObjective = [self, objectives] {
        LevelBuilderUIWindow::OpenWindow();
        if (!self) return;
        for (const auto& objective : objectives) {
            if (objective) objective->IsObjectiveToFind = false;
        }
        if (auto* own = self->GetComponent<InteractableObject>()) own->IsObjectiveToFind = false;
    };
    GameManager::CreateConfirmationWindow(keepObjective, removeObjective, "UNIQUE_OBJECTIVE_ERROR_TEXT",
                                          "ERROR_TITLE_TEXT", false, "KEEP_OBJECTIVE", "REMOVE_OBJECTIVE");
}

void UniqueIdentificationComponent::Withdraw() {
    // The selection and the placed list are tidied first, while the object can still be compared
    // with their entries. Empty references are dropped from the placed list in the same pass.
    if (const Ref<SelectedObject> selected = GetComponent<SelectedObject>()) {
        selected->DeSelect();
        std::erase(LevelEditorPlayer::CurrentSelectedObjects, selected);
    }
    // What stands inside goes too, and must not go on counting towards the cap.
    std::erase_if(LevelEditorPlayer::CurrentObjects,
                  [this](const auto& placed) { return !placed || placed->Object().IsBelow(&Object()); });
    // Comes last because the steps above still use the object and its place in the hierarchy.
    Object().Destroy();
}

void UniqueIdentificationComponent::LinkObjectsToTheirParents(int parentObjID) {
    StartRoutine(LinkObjToParent(parentObjID));
}

// Waits for `CanLinkToParent`, since the building may be spawned after the object that belongs in
// it. The search then runs backwards, so of several buildings with one number the last registered
// is taken, and the object is moved once.
Routine UniqueIdentificationComponent::LinkObjToParent(int parentObjID) {
    while (!LevelEditorSaveLoad::CanLinkToParent) co_await NextFrame();
    // A file may give many buildings one name. Moving through them all would end in the last, after a very long time.
    const auto building = std::find_if(AllUniqueObjects.rbegin(), AllUniqueObjects.rend(), [=](const auto& other) {
        // The number alone isn't enough: for parent 7, an object named "7" that is no building is
        // passed over.
        return ParseNumber(other->Name()) == parentObjID && other->template GetComponent<InteractableBuilding>();
    });
    // Without a matching building the object stays where it is.
    if (building != AllUniqueObjects.rend())
        (*building)->GetComponent<InteractableBuilding>()->AddToInsideList(Object());
}

}  // namespace quelora
