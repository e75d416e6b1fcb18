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
    /// A point that is dropped onto its character, so near that loading the map would drop it, goes: that is how a
    /// finger removes one, and the editor shows what the file will give.
    void ObjectReleased();
    /// Removes its point from the path.
    void DestroyObject();

private:
    void FollowPointer();
    void LetGo();
    bool IsOnCharacter() const;

    Sprite _startPicture;
};

}  // namespace quelora
