#include "finding/interaction/Player.h"

#include "editor/LevelEditorPlayer.h"
#include "editor/paths/WaypointHandle.h"
#include "finding/camera/CameraMovement.h"
#include "finding/interaction/InteractableBuilding.h"
#include "finding/interaction/InteractableDestructible.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/base/Time.h"
#include "platform/render/Physics.h"
#include "platform/scene/ComponentTypes.h"

namespace quelora {
namespace {

/// In world units: a finger covers more of the map the further out the camera is.
constexpr float SMALLEST_TAP_RADIUS = 0.2f, LARGEST_TAP_RADIUS = 0.8f;
/// The clock is a sum of frame times, and so a little inexact.
constexpr double CLOCK_ROUNDING = 1e-6;

bool IsClosedBuilding(const InteractableObject& object) {
    const auto* building = object.GetComponent<InteractableBuilding>();
    return building && building->IsShowingBuilding;
}

bool Breaks(const InteractableObject& object) {
    return object.GetComponent<InteractableDestructible>() != nullptr;
}

bool IsUnclickedObjective(const InteractableObject& object) {
    return object.IsObjectiveToFind && !object.ObjectiveWasFound;
}

int LayerOf(const InteractableObject& object) {
    const auto* identity = object.GetComponent<UniqueIdentificationComponent>();
    return identity ? identity->DepthLayer : 0;
}

bool Beats(const InteractableObject& candidate, const InteractableObject& choice) {
    for (const auto comesFirst : {Breaks, IsUnclickedObjective}) {
        if (comesFirst(choice)) return false;
        if (comesFirst(candidate)) return true;
    }
    if (LayerOf(candidate) != LayerOf(choice)) return LayerOf(candidate) > LayerOf(choice);
    return candidate.Object().Position().y < choice.Object().Position().y;
}

}  // namespace

REGISTER_COMPONENT(Player);

void Player::OnCreate() {
    PlayerInput& input = *GameManager::Instance->PlayerInputComponent;
    input.ClickDragButtonPressed.Subscribe(this, &Player::OnClickPressed);
    input.ClickDragButtonReleased.Subscribe(this, &Player::OnClickRelease);
}

void Player::OnClickPressed() {
    if (GameManager::HoveringOverUI) return;
    _timeUntilReleaseSkip = Time::Now() + RELEASE_SKIP_TIME - CLOCK_ROUNDING;
    if (LevelEditorPlayer::CurrentSelectedObjects.size() != 1 || LevelEditorPlayer::ControllerSelection) return;
    if (WaypointHandle* handle = WaypointHandle::UnderPointer()) handle->ObjectClicked();
}

void Player::OnClickRelease() {
    if (Time::Now() >= _timeUntilReleaseSkip || !GameManager::IsMapPlayed()) return;
    if (InteractableObject* choice = Pick(LevelEditorPlayer::PointerInWorld(), TapRadius())) choice->OnObjectClicked();
}

float Player::TapRadius() {
    const float zoom = CameraMovement::Instance->GetCameraZoom() / CameraMovement::CameraMaxZoom;
    return Lerp(SMALLEST_TAP_RADIUS, LARGEST_TAP_RADIUS, zoom);
}

InteractableObject* Player::Pick(Vec2 centre, float radius) {
    InteractableObject* choice = nullptr;
    for (const Collider* collider : Physics::OverlapCircle(centre, radius)) {
        const SceneObject* owner = collider->Object().Parent();
        auto* candidate = owner ? owner->GetComponent<InteractableObject>() : nullptr;
        if (!candidate) continue;
        if (IsClosedBuilding(*candidate)) return candidate;
        if (!choice || Beats(*candidate, *choice)) choice = candidate;
    }
    return choice;
}

}  // namespace quelora
