#pragma once

#include <vector>

#include "finding/interaction/InteractableObject.h"

namespace quelora {

/// Something that taps take apart, stage by stage, until nothing of it shows.
class InteractableDestructible : public InteractableObject {
public:
    bool DestructableOnClick = false;
    /// The stages, from the whole one on.
    std::vector<Ref<SceneObject>> ObjectsToSpawnOnOrder;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void ResetToStart() override;
    void OnObjectClicked() override;

    /// On to the next stage. Once the last has gone, it destroys the object.
    void HandleDestructable();

private:
    void ShowStage(std::size_t stage);

    std::size_t _currentDestructedID = 0;
};

}  // namespace quelora
