// What a press and a release of the pointer do to the editor's selection.

#include <algorithm>
#include <functional>
#include <utility>

#include "editor/LevelEditorPlayer.h"
#include "editor/objects/ClickAndDrag.h"
#include "editor/objects/SelectedObject.h"
#include "editor/paths/DragableWaypoint.h"
#include "editor/window/LevelBuilderUIWindow.h"
#include "finding/interaction/InteractableBuilding.h"
#include "finding/interaction/Player.h"
#include "frame/input/PlayerInput.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Physics.h"
#include "platform/ui/controls/EventSystem.h"

namespace quelora {
namespace {

// A reference to the editor's shared list, not a copy: what is added or erased here is seen by all
// other users of the selection.
LevelEditorPlayer::ObjectList& selection = LevelEditorPlayer::CurrentSelectedObjects;

/// A placed object carries its colliders on its children.
SelectedObject* OwnerOf(const Collider& hit) {
    // A hit without a parent, such as a waypoint handle, has no owner and gives null.
    const SceneObject* parent = hit.Object().Parent();
    return parent ? parent->GetComponent<SelectedObject>() : nullptr;
}

bool IsInSelection(SelectedObject* placed) {
    return placed && std::ranges::count(selection, Ref<SelectedObject>(placed)) > 0;
}

// The test may be a data member or a method of ClickAndDrag, as std::invoke takes both. Entries
// that are null or have no such component count as not matching.
bool AnySelected(auto&& test) {
    return std::ranges::any_of(selection, [&](const auto& selected) {
        return selected && selected->ClickAndDragComponent && std::invoke(test, *selected->ClickAndDragComponent);
    });
}

bool IsPlacingByClick() {
    return AnySelected(&ClickAndDrag::FirstClick);
}

bool IsOpenBuilding(const SelectedObject& placed) {
    const auto* building = placed.GetComponent<InteractableBuilding>();
    return building && !building->IsShowingBuilding;
}

bool IsInFront(const SelectedObject& candidate, const SelectedObject& best) {
    const int layer = candidate.GetComponent<UniqueIdentificationComponent>()->DepthLayer;
    const int bestLayer = best.GetComponent<UniqueIdentificationComponent>()->DepthLayer;
    // The higher layer wins. Within a layer the lower object does, as it stands nearer to the
    // viewer: on equal layers, y = 1 beats y = 2.
    return layer != bestLayer ? layer > bestLayer : candidate.Object().Position().y < best.Object().Position().y;
}

/// A road or a meadow under a building, which the building hides.
bool LiesUnder(const SelectedObject& placed, const SelectedObject& building) {
    const auto* identity = placed.GetComponent<UniqueIdentificationComponent>();
    // Whatever is placed in a building never counts as lying under one, whatever its offset.
    return !identity->BuildingPlacedIn &&
           identity->SortOrderOffset < building.GetComponent<UniqueIdentificationComponent>()->SortOrderOffset;
}

/// An open building gives way, so that what stands in it can be reached.
bool WinsTheTap(const SelectedObject& candidate, const SelectedObject& best) {
    // An open building wins only over what lies under it, and the next line states the same rule
    // from the other side, so the order of the hits does not matter. Take a road with offset 0, an
    // open building with offset 5 and a chair inside it: the building beats the road, and the
    // chair beats the building.
    if (IsOpenBuilding(candidate)) return LiesUnder(best, candidate);
    if (IsOpenBuilding(best)) return !LiesUnder(candidate, best);
    return IsInFront(candidate, best);
}

// One pass that keeps the best owner so far. Hits without an owner are passed over, an earlier
// candidate stays unless it is beaten, and the result is null if no hit has an owner.
SelectedObject* BestOf(const std::vector<Collider*>& hits,
                       bool (*beats)(const SelectedObject&, const SelectedObject&)) {
    SelectedObject* best = nullptr;
    for (const Collider* hit : hits) {
        SelectedObject* candidate = OwnerOf(*hit);
        if (candidate && (!best || beats(*candidate, *best))) best = candidate;
    }
    return best;
}

// Takes the first selected owner among the hits, not the foremost object, so that a selected
// object can still be grabbed when another covers it.
SelectedObject* SelectedUnderPointer() {
    for (const Collider* hit : LevelEditorPlayer::CollectHitsUnderneatCursor()) {
        if (IsInSelection(OwnerOf(*hit))) return OwnerOf(*hit);
    }
    return nullptr;
}

/// A building takes its contents along, so it and they are never selected together.
void AddToSelection(SelectedObject& added) {
    std::erase_if(selection, [&](const auto& selected) {
        const bool isNested =
            selected && (selected->Object().IsBelow(&added.Object()) || added.Object().IsBelow(&selected->Object()));
        // Must be called before the entry is erased, since afterwards no walk over the selection
        // reaches this object.
        if (isNested) selected->DeSelect();
        return isNested;
    });
    selection.emplace_back(added);
}

}  // namespace

std::vector<Collider*> LevelEditorPlayer::CollectHitsUnderneatCursor() {
    // A circle forgives a press that lands slightly beside an object.
    // CheckHittingFirstObjectIsGround tests the exact point instead, so it can report ground while
    // this still finds hits.
    return Physics::OverlapCircle(PointerInWorld(), Player::TapRadius());
}

bool LevelEditorPlayer::CheckHittingFirstObjectIsGround() {
    return Physics::OverlapPoint(PointerInWorld()).empty();
}

// The camera never looks past the ground.
bool LevelEditorPlayer::HittingGround() {
    return (PlayerInput::UsingController || Input::TouchCount() > 0) && !EventSystem::IsPointerOverUI();
}

bool LevelEditorPlayer::IsDraggingSelection() {
    return AnySelected(&ClickAndDrag::IsCarried) && !IsPlacingByClick();
}

// Opens the gesture that Selected finishes. It decides whether the selection is dropped, cleared
// or picked up, and leaves in _mayBeTap whether Selected may still treat the gesture as a tap.
void LevelEditorPlayer::OnRelease() {
    _mayBeTap = false;
    // With a controller, the first call that finds a selection only turns ControllerSelection on
    // and keeps the objects in hand. A later call gets past this and can drop them, and
    // DropSelection turns the flag off again.
    if (PlayerInput::UsingController && !ControllerSelection && !selection.empty()) {
        ControllerSelection = true;
        return;
    }
    bTappedUI = Input::TouchCount() > 0 && EventSystem::IsPointerOverUI();
    // These returns leave _mayBeTap false, so a press on the interface or on a waypoint handle
    // never selects the object behind it.
    if (bTappedUI || IsPlacingByClick() || WaypointHandle::UnderPointer()) return DropSelection();

    _mayBeTap = true;
    SelectedObject* grabbed = SelectedUnderPointer();
    // The old selection goes, but _mayBeTap stays set, so that Selected can still pick what is
    // under the pointer.
    if (!grabbed) return DeselectAll();
    if (!IsEditing() || (PlayerInput::UsingController && CheckHittingFirstObjectIsGround())) return DropSelection();
    PickUpSelection(*grabbed);
}

void LevelEditorPlayer::Selected() {
    // The tap flag is taken before any of the returns below, so a gesture that ends in one of them
    // leaves no tap behind for the next.
    const bool mayBeTap = std::exchange(_mayBeTap, false) && !std::exchange(bTappedUI, false);
    if (!IsEditing() || IsHoldingWaypoint) return;
    if (IsPlacingByClick()) return Log::Info("First click on current selected object, ignoring selected");

    for (const auto& selected : selection) {
        // Brings the objects up to the pointer before the question whether they are being carried,
        // so that the last movement is included.
        if (selected) selected->ClickAndDragComponent->FollowPointer();
    }
    if (IsDraggingSelection()) return DropSelection();
    if (!mayBeTap) return;
    // A finger that trembled has begun a pan, but it got no further than a tap does.
    PlayerInput::IsMovingCamera = false;
    SelectUnderPointer();
}

void LevelEditorPlayer::SelectUnderPointer() {
    const auto hits = CollectHitsUnderneatCursor();
    // Waypoint handles are created without a parent and carry their collider themselves, while
    // placed objects have theirs on children. A tap that touches a handle leaves the selection as
    // it is.
    const auto isHandle = [](const Collider* hit) { return !hit->Object().Parent(); };
    if (std::ranges::any_of(hits, isHandle)) return;

    SelectedObject* best = BestOf(hits, WinsTheTap);
    if (!best) {
        // A tap that found nothing clears the selection only if it was really meant for the
        // ground, not for the interface above it.
        if (!HittingGround()) return;
        Log::Info("The click hit the ground, just clearing selection");
        return ClearSelection();
    }
    // A tap on a member of the selection keeps all of it, so that a group can be picked up by any
    // of its objects.
    if (!IsInSelection(best)) {
        Log::Info("Found {} as most important selection", best->Name());
        ClearSelection(best);
        selection.emplace_back(best);
    }
    PickUpSelection(*best);
}

void LevelEditorPlayer::MultiSelect() {
    if (!IsEditing() || IsHoldingWaypoint || IsPlacingByClick() || EventSystem::IsPointerOverUI()) return;
    // Judges by IsInFront alone, so an open building does not give way here as it does for a plain
    // tap.
    SelectedObject* best = BestOf(CollectHitsUnderneatCursor(), IsInFront);
    if (!best) return;
    if (!IsInSelection(best)) AddToSelection(*best);
    PickUpSelection(*best);
}

void LevelEditorPlayer::PickUpSelection(SelectedObject& grabbed) {
    // Only the grabbed object is remembered as the last clicked, but the whole selection is picked
    // up with it.
    LastClickedObject = grabbed;
    ForEachSelected(&SelectedObject::Select);
}

void LevelEditorPlayer::Deselect() {
    // With one object selected, a draggable handle under the pointer loses its point and the
    // selection stays. Over the handle of point 0 nothing happens at all, as DestroyObject refuses
    // it. An insert handle fails the cast, so the normal deselection follows.
    auto* handle = selection.size() == 1 ? dynamic_cast<DragableWaypoint*>(WaypointHandle::UnderPointer()) : nullptr;
    if (handle) return handle->DestroyObject();
    DiscardUndroppedObjects();
    DeselectAll();
    ControllerSelection = false;
}

void LevelEditorPlayer::DropSelection() {
    // Back where it came from: the player has thought better of it.
    if (LevelBuilderUIWindow::IsPointerOverCatalogue()) DiscardUndroppedObjects();
    ForEachSelected(&SelectedObject::OnRelease);
    ControllerSelection = false;
}

void LevelEditorPlayer::DiscardUndroppedObjects() {
    // Walks a copy, so that the loop stays valid if withdrawing an object changes the selection.
    for (const auto& selected : ObjectList(selection)) {
        if (!selected || !selected->ClickAndDragComponent->WasNeverDropped()) continue;
        for (ActionGroup& group : UndoStack) {
            std::erase_if(group, [&](const auto& entry) { return entry.RecordedObject == selected; });
        }
        // Groups emptied by the erasure go as well, or an undo would be spent on a step that does
        // nothing. A group that also recorded other objects keeps those entries.
        std::erase_if(UndoStack, [](const ActionGroup& group) { return group.empty(); });
        selected->GetComponent<UniqueIdentificationComponent>()->Withdraw();
    }
}

// The ignored object is spared the release and the deselection, but the list is emptied
// completely. A caller that wants to keep it selected has to add it again, as SelectUnderPointer
// does.
void LevelEditorPlayer::ClearSelection(const SelectedObject* ignoreSelection) {
    if (const auto& window = LevelBuilderUIWindow::ActiveUIWindow) {
        window->ClearSpawnedWaypoints();
        window->ResetCurrentSelected();
    }
    Log::Info("clearing selection for {} objects, ignoring {}", selection.size(),
              ignoreSelection ? ignoreSelection->Name() : "nothing");
    for (const auto& selected : selection) {
        if (!selected || selected.Get() == ignoreSelection) continue;
        selected->RemoveFirstClick();
        selected->OnRelease();
        selected->DeSelect();
    }
    selection.clear();
}

void LevelEditorPlayer::DeselectAll() {
    // With nothing selected the window and its handles are left untouched, whereas ClearSelection
    // resets them even then.
    if (!selection.empty()) ClearSelection();
}

void LevelEditorPlayer::ForEachSelected(void (SelectedObject::*step)()) {
    // Runs over the live list, so a step must not add to the selection or remove from it.
    for (const auto& selected : selection) {
        if (selected) (selected.Get()->*step)();
    }
}

}  // namespace quelora
