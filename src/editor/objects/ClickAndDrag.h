#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"

namespace quelora {

/// Lets a placed object follow the pointer while it is picked up, and drops it on the ground or into an open building.
/// It follows only while the finger or button is down, unless it was placed with `FirstClick`.
class ClickAndDrag : public Component {
public:
    /// It came from the catalogue without a drag, and follows the pointer until it is clicked.
    bool FirstClick = false;

    void OnFrame() override { FollowPointer(); }

    /// A drop does this first, so that it lands where the finger was lifted.
    void FollowPointer();

    bool IsMoving() const { return _isClicked || FirstClick; }
    /// It has left the place where it was picked up.
    bool IsCarried() const { return _carriedTo.has_value(); }
    /// It came from the catalogue and has not been put down yet.
    bool WasNeverDropped() const { return _fromCatalogue; }

    /// How far it has to go for that to count as a move, in world units.
    static constexpr float LEAST_MOVE = 0.01f;

    /// Picks it up where it is, without a jump.
    void OnClicked();
    void OnReleased();
    void OnDeselect();
    /// Picks a new catalogue object up by its pivot.
    void Spawn(bool dragging);

    /// Moves into the open building that it was carried to, if it may stand in one.
    void CheckForInsidePlacement();
    /// The open building there that it may stand in, or null.
    SceneObject* OpenBuildingAt(Vec2 point) const;
    /// Null takes it out of doors. It stays where it is.
    void MoveInto(SceneObject* building);
    void SetOnPosition(float x, float y);
    /// Gives a walker back the points of `earlierPath` that its coming here took.
    void GiveBackPath(const std::vector<Vec2>& earlierPath);

private:
    void PickUp();
    void CarryTo(Vec2 pointer);
    void ShowInFrontOf(const SceneObject* building);
    SceneObject* BuildingToEnter() const;
    void PutDown();

    bool _isClicked = false;
    bool _fromCatalogue = false;
    /// The finger or button has been down ever since `_grabOffset` was taken.
    bool _isHeld = false;
    /// Where the pointer took hold, and the way from the object to there.
    Vec2 _grabPoint{0}, _grabOffset{0};
    /// Where in the world the pointer last had it; empty until it leaves the place where it was picked up.
    std::optional<Vec2> _carriedTo;
};

}  // namespace quelora
