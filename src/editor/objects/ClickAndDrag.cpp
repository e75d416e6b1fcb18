#include "editor/objects/ClickAndDrag.h"

#include "editor/LevelEditorPlayer.h"
#include "finding/characters/CharacterMovebehaviour.h"
#include "finding/interaction/InteractableBuilding.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/input/Input.h"
#include "platform/render/Physics.h"
#include "platform/scene/Fields.h"

namespace quelora {
namespace {

/// How near to an open building a drop has to be, in world units.
constexpr float DROP_RADIUS = 0.05f;

bool IsPointerDown() {
    return Input::IsHeld(Key::MouseLeft);
}

Ref<PlayerInput> GameInput() {
    return GameManager::Instance ? GameManager::Instance->PlayerInputComponent : nullptr;
}

void StartPathHere(const SceneObject& object) {
    if (auto* walker = object.GetComponent<CharacterMovebehaviour>()) walker->UpdatePosition();
}

}  // namespace

REGISTER_COMPONENT(ClickAndDrag);

void ClickAndDrag::FollowPointer() {
    if (!IsMoving()) return;
    const Vec2 pointer = LevelEditorPlayer::PointerInWorld();
    if (_isHeld || FirstClick || PlayerInput::UsingController) {
        CarryTo(pointer);
    } else {
        // The next press takes hold of it wherever that lands.
        TakeHold(pointer);
    }
    _isHeld = IsPointerDown();
}

void ClickAndDrag::TakeHold(Vec2 pointer) {
    _grabPoint = pointer;
    _grabOffset = pointer - Object().Position();
}

void ClickAndDrag::CarryTo(Vec2 pointer) {
    if (!_carriedTo) {
        // Not before it really moves, so that merely selecting it leaves it in its building.
        if (Distance(pointer, _grabPoint) <= LEAST_MOVE) return;
        LeaveBuilding();
    }
    _carriedTo = pointer;
    Object().SetPosition(pointer - _grabOffset);
}

void ClickAndDrag::LeaveBuilding() {
    const auto* identity = GetComponent<UniqueIdentificationComponent>();
    if (!identity || !identity->BuildingPlacedIn) return;
    identity->BuildingPlacedIn->GetComponent<InteractableBuilding>()->RemoveFromInsideList(Object());
}

void ClickAndDrag::PickUp() {
    if (const auto input = GameInput(); input && !_isClicked) {
        input->ControllerChanged.Subscribe(this, &ClickAndDrag::OnReleased);
    }
    _isClicked = true;
    _isHeld = IsPointerDown();
}

void ClickAndDrag::OnClicked() {
    PickUp();
    TakeHold(LevelEditorPlayer::PointerInWorld());
}

void ClickAndDrag::Spawn(bool dragging) {
    PickUp();
    FirstClick = !dragging;
    _fromCatalogue = true;
    _grabOffset = Vec2(0);
    _carriedTo = LevelEditorPlayer::PointerInWorld();
    // LATER(editor): in gamepad mode, LevelBuilderUIWindow::GoToFreeMode
}

void ClickAndDrag::OnReleased() {
    if (FirstClick) {
        FirstClick = false;
    } else if (_isClicked) {
        CheckForInsidePlacement();
        PutDown();
    }
}

void ClickAndDrag::OnDeselect() {
    FirstClick = false;
    PutDown();
}

void ClickAndDrag::PutDown() {
    if (const auto input = GameInput()) input->ControllerChanged.Unsubscribe(this);
    _isClicked = _isHeld = _fromCatalogue = false;
    _carriedTo.reset();
    StartPathHere(Object());
}

void ClickAndDrag::CheckForInsidePlacement() {
    const auto* identity = GetComponent<UniqueIdentificationComponent>();
    if (!_carriedTo || !identity || !identity->CanBePlacedInBuilding) return;
    for (const Collider* hit : Physics::OverlapCircle(*_carriedTo, DROP_RADIUS)) {
        const SceneObject* owner = hit->Object().Parent();
        auto* building = owner && !owner->IsBelow(&Object()) ? owner->GetComponent<InteractableBuilding>() : nullptr;
        if (building && !building->IsShowingBuilding) return building->AddToInsideList(Object());
    }
}

void ClickAndDrag::SetOnPosition(float x, float y) {
    Object().SetPosition({x, y});
    // Or a walker whose move was undone would start from where it had been dropped.
    StartPathHere(Object());
}

}  // namespace quelora
