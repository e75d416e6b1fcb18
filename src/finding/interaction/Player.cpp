/*
 * Tells short taps from longer presses and passes a tap to one object in the world. A press sets a
 * deadline, and a release before it, while a map is played, searches a circle round the pointer.
 * Pick reduces the colliders found there to the object that TakesTapFrom prefers. A press can also
 * go straight to a waypoint handle, without waiting for the release.
 */
#include "finding/interaction/Player.h"

#include "editor/LevelEditorPlayer.h"
#include "editor/paths/WaypointHandle.h"
#include "finding/camera/CameraMovement.h"
#include "finding/interaction/InteractableBuilding.h"
#include "finding/interaction/InteractableDestructible.h"
#include "finding/records/TapChoice.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/base/Time.h"
#include "platform/render/Physics.h"
#include "platform/scene/ComponentTypes.h"

namespace quelora {
namespace {

/// The clock is a sum of frame times, and so a little inexact.
constexpr double CLOCK_ROUNDING = 1e-6;

TapCandidate AsCandidate(const InteractableObject& object) {
    const auto* building = object.GetComponent<InteractableBuilding>();
    const auto* identity = object.GetComponent<UniqueIdentificationComponent>();
    // Only a building that is still closed counts as one here, and an objective only until it is
    // found. An object without an identity is ranked as layer 0.
    return {.IsClosedBuilding = building && building->IsShowingBuilding,
            .Breaks = object.GetComponent<InteractableDestructible>() != nullptr,
            .IsUnclickedObjective = object.IsObjectiveToFind && !object.ObjectiveWasFound,
            .DepthLayer = identity ? identity->DepthLayer : 0,
            .Y = object.Object().Position().y};
}

}  // namespace

REGISTER_COMPONENT(Player);

void Player::OnCreate() {
    PlayerInput& input = *GameManager::Instance->PlayerInputComponent;
    input.ClickDragButtonPressed.Subscribe(this, &Player::OnClickPressed);
    input.ClickDragButtonReleased.Subscribe(this, &Player::OnClickRelease);
}

void Player::OnClickPressed() {
    // A press over the interface sets no new deadline and reaches no handle.
    if (GameManager::HoveringOverUI) return;
    // Taking off the rounding makes a release exactly RELEASE_SKIP_TIME after the press count as
    // late, even if the summed clock falls a hair short.
    _timeUntilReleaseSkip = Time::Now() + RELEASE_SKIP_TIME - CLOCK_ROUNDING;
    // Handles answer only when exactly one object is selected, and not by the controller.
    if (LevelEditorPlayer::CurrentSelectedObjects.size() != 1 || LevelEditorPlayer::ControllerSelection) return;
    if (WaypointHandle* handle = WaypointHandle::UnderPointer()) handle->ObjectClicked();
}

void Player::OnClickRelease() {
    if (Time::Now() >= _timeUntilReleaseSkip || !GameManager::IsMapPlayed()) return;
    if (InteractableObject* choice = Pick(LevelEditorPlayer::PointerInWorld(), TapRadius())) choice->OnObjectClicked();
}

float Player::TapRadius() {
    // Passes the zoom as a share of the largest one, so half of CameraMaxZoom gives TapReach 0.5.
    return TapReach(CameraMovement::Instance->GetCameraZoom() / CameraMovement::CameraMaxZoom);
}

InteractableObject* Player::Pick(Vec2 centre, float radius) {
    InteractableObject* choice = nullptr;
    TapCandidate chosen;
    for (const Collider* collider : Physics::OverlapCircle(centre, radius)) {
        // The colliders sit on children, so the component is looked for on the direct parent; a
        // collider nested deeper is not matched to the root.
        const SceneObject* owner = collider->Object().Parent();
        auto* candidate = owner ? owner->GetComponent<InteractableObject>() : nullptr;
        if (!candidate) continue;
        const TapCandidate seen = AsCandidate(*candidate);
        // The first candidate is taken without comparison, as `chosen` holds only defaults until
        // then. With no candidate the result is null, and the release does nothing.
        if (choice && !TakesTapFrom(seen, chosen)) continue;
        choice = candidate;
        chosen = seen;
    }
    return choice;
}

}  // namespace quelora
