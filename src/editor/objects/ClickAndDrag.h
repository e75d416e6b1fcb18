#pragma once

#include "platform/scene/Component.h"

namespace quelora {

/// Lets a placed object follow the pointer while it is picked up, and drops it on the ground or into an open building.
/// It follows only while the finger or button is down, unless it was placed with `FirstClick`.
class ClickAndDrag : public Component {
public:
    /// It came from the catalogue without a drag, and follows the pointer until it is clicked.
    bool FirstClick = false;

    void OnFrame() override;

    bool IsMoving() const { return _isClicked || FirstClick; }
    /// It came from the catalogue and has not been put down yet.
    bool WasNeverDropped() const { return _fromCatalogue; }

    /// Picks it up where it is, without a jump.
    void OnClicked();
    void OnReleased();
    void OnDeselect();
    /// Picks a new catalogue object up by its pivot.
    void Spawn(bool dragging);

    /// Moves into the open building that it was carried to, if it may stand in one.
    void CheckForInsidePlacement();
    void SetOnPosition(float x, float y);

private:
    void PickUp();
    void Follow(Vec2 pointer);
    void LeaveBuilding();
    void PutDown();

    bool _isClicked = false;
    bool _fromCatalogue = false;
    /// The finger or button has been down ever since `_grabOffset` was taken.
    bool _isHeld = false;
    /// It has left the place where it was picked up.
    bool _wasCarried = false;
    /// From the object to the pointer.
    Vec2 _grabOffset{0};
    /// Where the pointer last had it, in the world.
    Vec2 _carriedTo{0};
};

}  // namespace quelora
