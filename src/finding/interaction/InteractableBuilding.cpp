/*
 * Switches a building between its outside and its inside, and keeps the list of objects placed in
 * it. Clicks, resets and the editor all end in ShowOutside, which sets IsShowingBuilding and
 * switches the pieces and the placed objects to match. AddToInsideList and RemoveFromInsideList
 * keep the list, the parent and the identity's BuildingPlacedIn in step, so membership should
 * change only through them.
 */
#include "finding/interaction/InteractableBuilding.h"

#include <algorithm>

#include "editor/objects/SelectedObject.h"
#include "frame/GameManager.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/render/Roster.h"
#include "platform/scene/Fields.h"

namespace quelora {
namespace {

bool Holds(const std::vector<Ref<SceneObject>>& objects, const SceneObject& object) {
    // Compares addresses, so an empty reference in the list matches nothing.
    return std::ranges::find(objects, &object, &Ref<SceneObject>::Get) != objects.end();
}

void SetAllActive(const std::vector<Ref<SceneObject>>& pieces, bool active) {
    for (const auto& piece : pieces) {
        if (piece) piece->SetActive(active);
    }
}

}  // namespace

REGISTER_COMPONENT(InteractableBuilding);

void InteractableBuilding::Describe(Fields& fields) {
    InteractableObject::Describe(fields);
    fields("ForegroundObjects", ForegroundObjects)("BackgroundObjects", BackgroundObjects);
}

void InteractableBuilding::OnFirstFrame() {
    Roster<InteractableBuilding>::Add(*this);
    InteractableObject::OnFirstFrame();
    // Closes the building first, so that the objects listed below are switched off as they are
    // added.
    ShowOutside(true);
    // A copy of a building comes with copies of what stood in it.
    for (const auto* placed : Object().GetComponentsInChildren<UniqueIdentificationComponent>()) {
        AddToInsideList(placed->Object());
    }
}

void InteractableBuilding::ResetToStart() {
    ShowOutside(true);
}

void InteractableBuilding::OnObjectClicked() {
    // The base makes this test for its own work only; without it here, a click outside play would
    // still toggle the building.
    if (!GameManager::IsMapPlayed()) return;
    InteractableObject::OnObjectClicked();
    ToggleInside(false);
}

void InteractableBuilding::ToggleInside(bool Editor) {
    SelectedObject* selection = Editor ? GetComponent<SelectedObject>() : nullptr;
    // The selection is taken off before the switch and put on after it, so that it is applied to
    // the pieces as they stand then.
    if (selection) selection->HideSelection();
    ShowOutside(!IsShowingBuilding);
    if (selection) selection->ShowSelection();
}

void InteractableBuilding::ShowOutside(bool outside) {
    IsShowingBuilding = outside;
    SetAllActive(ForegroundObjects, outside);
    SetAllActive(BackgroundObjects, !outside);
    for (const auto& inside : _objectsInsideBuilding) {
        const auto* identity = inside ? inside->GetComponent<UniqueIdentificationComponent>() : nullptr;
        // Deleted objects are passed over, or opening the building would bring them back into
        // view.
        if (identity && !identity->IsDeleted) inside->SetActive(!outside);
    }
}

void InteractableBuilding::AddToInsideList(SceneObject& obj) {
    // Refuses an object that the building itself lies below, since taking it as a child would
    // close a loop in the tree. The building's own pieces are switched through their own lists,
    // and an object already listed is not added twice.
    if (Object().IsBelow(&obj) || IsOwnPiece(obj) || Holds(_objectsInsideBuilding, obj)) return;
    obj.SetParent(&Object());
    if (auto* identity = obj.GetComponent<UniqueIdentificationComponent>()) {
        identity->BuildingPlacedIn = Object();
        // Switched off, it would not get the first frame on which it joins the map by itself.
        identity->Register();
        const auto* own = GetComponent<UniqueIdentificationComponent>();
        // Raises a placed object to at least the building's layer: in a building on layer 3, an
        // object on 1 goes to 3, while one on 5 stays there.
        if (own && identity->DepthLayer < own->DepthLayer) identity->ChangeDepthLayer(own->DepthLayer);
    }
    _objectsInsideBuilding.emplace_back(obj);
    obj.SetActive(!IsShowingBuilding);
}

void InteractableBuilding::RemoveFromInsideList(SceneObject& obj) {
    // An object that is not on the list keeps its parent and its identity untouched.
    if (std::erase(_objectsInsideBuilding, Ref<SceneObject>(obj)) == 0) return;
    obj.SetParent(nullptr);
    if (auto* identity = obj.GetComponent<UniqueIdentificationComponent>()) identity->BuildingPlacedIn = nullptr;
}

bool InteractableBuilding::IsOwnPiece(const SceneObject& obj) const {
    return Holds(ForegroundObjects, obj) || Holds(BackgroundObjects, obj);
}

}  // namespace quelora
