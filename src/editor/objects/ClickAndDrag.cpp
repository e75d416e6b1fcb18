#include "editor/objects/ClickAndDrag.h"

#include <algorithm>

#include "editor/LevelEditorPlayer.h"
#include "editor/objects/CarriedPaths.h"
#include "editor/objects/SelectedObject.h"
#include "editor/window/LevelBuilderUIWindow.h"
#include "finding/characters/CharacterMovebehaviour.h"
#include "finding/interaction/InteractableBuilding.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/Roster.h"
#include "platform/render/SortingGroup.h"
#include "platform/scene/Fields.h"

namespace quelora {
namespace {

/// How near to an open building a drop has to be, in world units.
constexpr float DROP_RADIUS = 0.05f;

/// How far a pointer may tremble during a tap, in points of the desktop.
constexpr float MOUSE_SLOP = 2, FINGER_SLOP = 8;

float SlopInWorld() {
    const float pixels = (Input::IsMouseInUse() ? MOUSE_SLOP : FINGER_SLOP) * Screen::Density();
    return pixels * Camera::Main()->View().Height() / Screen::Size().y;
}

bool IsPointerDown() {
    return Input::IsHeld(Key::MouseLeft);
}

Ref<PlayerInput> GameInput() {
    return GameManager::Instance ? GameManager::Instance->PlayerInputComponent : nullptr;
}

/// A building that is dragged along in the same selection takes nothing in.
bool IsSelected(const SceneObject& building) {
    return std::ranges::count(LevelEditorPlayer::CurrentSelectedObjects,
                              Ref<SelectedObject>(building.GetComponent<SelectedObject>())) > 0;
}

bool Covers(const SceneObject& building, Vec2 point) {
    return std::ranges::any_of(building.Children(), [point](const SceneObject* piece) {
        const auto* outline = piece->GetComponent<Collider>();
        return outline && outline->IsActive() && outline->Touches(point, DROP_RADIUS);
    });
}

/// Its handles are drawn anew for the path that it has now.
void RedrawPathHandles() {
    if (const auto& window = LevelBuilderUIWindow::ActiveUIWindow) window->ResetCurrentSelected();
}

void StartPathHere(const SceneObject& object) {
    auto* walker = object.GetComponent<CharacterMovebehaviour>();
    if (walker && walker->BeginPathHere()) RedrawPathHandles();
}

}  // namespace

REGISTER_COMPONENT(ClickAndDrag);

void ClickAndDrag::FollowPointer() {
    if (!IsMoving()) return;
    if (_isHeld || FirstClick || PlayerInput::UsingController) CarryTo(LevelEditorPlayer::PointerInWorld());
    // A later press may be meant for a dialog; one that is meant for this picks it up anew.
    if (!IsPointerDown()) _isHeld = false;
}

void ClickAndDrag::CarryTo(Vec2 pointer) {
    if (!_carriedTo) {
        // Not before it really moves, so that merely selecting it leaves it in its building.
        if (Distance(pointer, _grabPoint) <= SlopInWorld()) return;
        MoveInto(nullptr);
    }
    _carriedTo = pointer;
    const CarriedPaths paths(Object());
    Object().SetPosition(pointer - _grabOffset);
    ShowInFrontOf(BuildingToEnter());
}

// Until it is dropped it is no part of the building, which stands lower and so would cover it.
void ClickAndDrag::ShowInFrontOf(const SceneObject* building) {
    auto* group = GetComponent<SortingGroup>();
    const auto* identity = GetComponent<UniqueIdentificationComponent>();
    if (!group || !identity) return;
    const auto* cover = building ? building->GetComponent<UniqueIdentificationComponent>() : nullptr;
    group->SortingOrder = cover ? std::max(identity->DepthLayer, cover->DepthLayer + 1) : identity->DepthLayer;
}

void ClickAndDrag::MoveInto(SceneObject* building) {
    const auto* identity = GetComponent<UniqueIdentificationComponent>();
    if (!identity || identity->BuildingPlacedIn.Get() == building) return;
    if (identity->BuildingPlacedIn) {
        identity->BuildingPlacedIn->GetComponent<InteractableBuilding>()->RemoveFromInsideList(Object());
        Object().SetActive(true);
    }
    if (building) building->GetComponent<InteractableBuilding>()->AddToInsideList(Object());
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
    _grabPoint = LevelEditorPlayer::PointerInWorld();
    _grabOffset = _grabPoint - Object().Position();
}

void ClickAndDrag::Spawn(bool dragging) {
    PickUp();
    FirstClick = !dragging;
    _fromCatalogue = true;
    _grabOffset = Vec2(0);
    _carriedTo = LevelEditorPlayer::PointerInWorld();
    if (PlayerInput::UsingController) LevelBuilderUIWindow::ReturnToFreeMode();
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
    ShowInFrontOf(nullptr);
    StartPathHere(Object());
}

void ClickAndDrag::CheckForInsidePlacement() {
    if (_carriedTo) MoveInto(BuildingToEnter());
}

SceneObject* ClickAndDrag::BuildingToEnter() const {
    // The others of a group may be far from the pointer, and would vanish with a building that they are not in.
    const auto& grabbed = LevelEditorPlayer::LastClickedObject;
    const bool isGrabbed = grabbed && &grabbed->Object() == &Object();
    return OpenBuildingAt(isGrabbed ? *_carriedTo : Object().Position());
}

SceneObject* ClickAndDrag::OpenBuildingAt(Vec2 point) const {
    const auto* identity = GetComponent<UniqueIdentificationComponent>();
    if (!identity || !identity->CanBePlacedInBuilding) return nullptr;
    // Every carried object asks in every frame, so only the few open buildings are tried, not all the map's colliders.
    SceneObject* found = nullptr;
    Roster<InteractableBuilding>::VisitActive([&](const InteractableBuilding& building) {
        if (found || building.IsShowingBuilding || building.IsDestroyed()) return;
        SceneObject& owner = building.Object();
        if (!owner.IsBelow(&Object()) && !IsSelected(owner) && Covers(owner, point)) found = &owner;
    });
    return found;
}

void ClickAndDrag::SetOnPosition(float x, float y) {
    const CarriedPaths paths(Object());
    Object().SetPosition({x, y});
    // Or a walker whose move was undone would start from where it had been dropped.
    StartPathHere(Object());
}

void ClickAndDrag::GiveBackPath(const std::vector<Vec2>& earlierPath) {
    auto* walker = GetComponent<CharacterMovebehaviour>();
    if (walker && walker->GiveBack(earlierPath)) RedrawPathHandles();
}

}  // namespace quelora
