#pragma once

#include "editor/paths/WaypointHandle.h"
#include "platform/render/Sprite.h"

namespace quelora {

/// The handle of one point of a path. Point 0 is the character itself, and is neither dragged nor removed.
class DragableWaypoint : public WaypointHandle {
public:
    /// It is being dragged.
    bool Clicked = false;

    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnDisable() override { LetGo(); }

    void Initialize(CharacterMovebehaviour& character, std::size_t locationIndex);
    void ObjectClicked() override;
    /// A point that was dragged onto its character goes, which is how a finger removes one.
    void ObjectReleased();
    /// Removes its point from the path.
    void DestroyObject();

private:
    void FollowPointer();
    void LetGo();
    bool IsOnCharacter() const;

    Sprite _startPicture;
    bool _hasBeenAway = false;
};

}  // namespace quelora
