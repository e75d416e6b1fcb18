/*
 * Steps through a list of stage objects, one per click, with a single one active at a time.
 * `_currentDestructedID` holds the stage shown; the first frame and a reset both return it to 0.
 */
#include "finding/interaction/InteractableDestructible.h"

#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(InteractableDestructible);

void InteractableDestructible::Describe(Fields& fields) {
    InteractableObject::Describe(fields);
    fields("DestructableOnClick", DestructableOnClick)("ObjectsToSpawnOnOrder", ObjectsToSpawnOnOrder);
}

void InteractableDestructible::OnFirstFrame() {
    InteractableObject::OnFirstFrame();
    if (DestructableOnClick) ShowStage(0);
}

void InteractableDestructible::ResetToStart() {
    InteractableObject::ResetToStart();
    if (DestructableOnClick) ShowStage(0);
}

void InteractableDestructible::OnObjectClicked() {
    InteractableObject::OnObjectClicked();
    HandleDestructable();
}

void InteractableDestructible::HandleDestructable() {
    if (!DestructableOnClick) return;
    // With three stages, the first two clicks show stages 1 and 2, the third shows none, and the
    // fourth destroys the object. With an empty list the first click destroys it.
    if (_currentDestructedID >= ObjectsToSpawnOnOrder.size()) return Object().Destroy();
    ShowStage(_currentDestructedID + 1);
}

// `stage` may equal the list's size; no index matches then, and every piece is switched off.
void InteractableDestructible::ShowStage(std::size_t stage) {
    _currentDestructedID = stage;
    for (std::size_t i = 0; i < ObjectsToSpawnOnOrder.size(); ++i) {
        if (ObjectsToSpawnOnOrder[i]) ObjectsToSpawnOnOrder[i]->SetActive(i == stage);
    }
}

}  // namespace quelora
