#pragma once

#include <vector>

#include "finding/interaction/InteractableObject.h"

namespace quelora {

/// A building that a tap opens and closes. The objects placed in it are its children, and show only while it is open.
class InteractableBuilding : public InteractableObject {
public:
    /// The pieces of the outside, and of the inside.
    std::vector<Ref<SceneObject>> ForegroundObjects, BackgroundObjects;
    /// It is closed.
    bool IsShowingBuilding = true;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    /// Only closes it.
    void ResetToStart() override;
    void OnObjectClicked() override;

    /// With `Editor` the selection's tint goes over to the pieces that come to show.
    void ToggleInside(bool Editor);
    void AddToInsideList(SceneObject& obj);
    /// `obj` stays switched on or off as it is.
    void RemoveFromInsideList(SceneObject& obj);

private:
    void ShowOutside(bool outside);
    bool IsOwnPiece(const SceneObject& obj) const;

    std::vector<Ref<SceneObject>> _objectsInsideBuilding;
};

}  // namespace quelora
