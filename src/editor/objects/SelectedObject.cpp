/*
 * Takes a placed object through being picked up and dropped. On creation it gets a number for a
 * name and settles its untinted colour. Select tints it, hands it to ClickAndDrag and notes its
 * position, building and path; OnRelease measures against that position to decide whether the drop
 * is a step in the history, and only then lets ClickAndDrag put it down. Spawn is the other way
 * in, for new catalogue objects, and is recorded at once.
 */
#include "editor/objects/SelectedObject.h"

#include "editor/LevelEditorPlayer.h"
#include "editor/objects/CarriedPaths.h"
#include "editor/objects/ClickAndDrag.h"
#include "editor/objects/ScaleObject.h"
#include "finding/characters/CharacterMovebehaviour.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/base/Log.h"
#include "platform/base/ParseNumber.h"
#include "platform/render/Skeleton.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"

namespace quelora {
namespace {

constexpr Color TINT{1, 0.5f, 0.5f, 1};
constexpr int TINT_DELAY_FRAMES = 5;

/// The pictures on the object and its children. What stands in a building has its own one level further down.
std::vector<Renderer*> OwnPictures(SceneObject& object) {
    std::vector<Renderer*> pictures;
    const auto take = [&](const SceneObject& piece) {
        if (auto* sprite = piece.GetComponent<SpriteRenderer>()) pictures.push_back(sprite);
        if (auto* skeleton = piece.GetComponent<Skeleton>()) pictures.push_back(skeleton);
    };
    take(object);
    for (const SceneObject* child : object.Children()) take(*child);
    return pictures;
}

const char* Spelled(bool value) {
    return value ? "True" : "False";
}

}  // namespace

REGISTER_COMPONENT(SelectedObject);

void SelectedObject::Describe(Fields& fields) {
    fields("OriginalColor", _untintedColor);
}

void SelectedObject::OnCreate() {
    _scaleObjectComponent = GetComponent<ScaleObject>();
    ClickAndDragComponent = GetComponent<ClickAndDrag>();
    TakeNumber();

    // The last active picture decides, and SetColor below then gives its colour to all of them.
    for (const Renderer* picture : OwnPictures(Object())) {
        if (picture->Object().IsActiveSelf()) OriginalColor = picture->Color;
    }
    // A colour that is already there wins over what the renderers show; otherwise the one just
    // found is kept for later copies.
    _untintedColor = OriginalColor = _untintedColor.value_or(OriginalColor);
    SetColor(OriginalColor);
}

void SelectedObject::TakeNumber() {
    // An object whose name is already a number keeps it, and the count is raised if it lies below,
    // so that later names do not collide with this one.
    if (const auto number = ParseNumber(Name())) {
        Log::Info("exists");
        if (CurrentObjectCount < *number) CurrentObjectCount = *number + 1;
        return;
    }
    // "Tree(Clone)" becomes "Tree". Without the suffix, find gives npos and the whole name is
    // taken.
    const std::string original = Name().substr(0, Name().find("(Clone)"));
    auto* identity = GetComponent<UniqueIdentificationComponent>();
    // A stripped name that is itself a number, as from "7(Clone)", does not say what the object
    // is, so ObjectName stays as it was.
    if (identity && !ParseNumber(original)) identity->ObjectName = original;
    Object().Name = std::to_string(++CurrentObjectCount);
}

void SelectedObject::Select() {
    if (PlayerInput::IsMovingCamera || PlayerInput::IsZoomingCamera || !GameManager::Instance ||
        GameManager::IsMapPlayed() || LevelEditorPlayer::ControllerSelection) {
        return;
    }
    if (ClickAndDragComponent) {
        ShowSelection();
        ClickAndDragComponent->OnClicked();
    }
    // The whole selection is dragged together, so the others start measuring from this moment too.
    // This object may not be in the list yet and is set separately.
    for (const auto& selected : LevelEditorPlayer::CurrentSelectedObjects) {
        if (selected) selected->CurrentPos = selected->Object().Position();
    }
    CurrentPos = Object().Position();
    CurrentBuilding = Object().Parent();
    CurrentPath = Path();
    IsSelected = true;
}

void SelectedObject::OnRelease() {
    const Ref<ClickAndDrag> drag = ClickAndDragComponent;
    const bool wasClickedLast = LevelEditorPlayer::LastClickedObject.Get() == this;
    Log::Info("SelectedObject OnRelease() IsSelected:{} ClickAndDragComponent:{} FirstClick:{} ==this?:{}",
              Spelled(IsSelected), drag ? drag->Name() : "", Spelled(drag && drag->FirstClick),
              Spelled(wasClickedLast));
    if (GameManager::IsMapPlayed() || !IsSelected || !drag) return;

    drag->FollowPointer();
    // Carrying has already taken it out of its building, so a return to the same spot must also
    // put it back inside. A new catalogue object is left out, since it has no earlier place to
    // return to.
    if (drag->IsCarried() && !drag->WasNeverDropped() && !HasMoved()) {
        // Brought back to where it was, which is no step in the history and so must change nothing.
        drag->MoveInto(CurrentBuilding.Get());
        return drag->OnDeselect();
    }
    if (drag->FirstClick) {
        // With the flag still set, OnReleased would only clear it and leave the object on the
        // pointer; cleared here, the same call drops it. No move is recorded, as Spawn has already
        // made the step.
        RemoveFirstClick();
    } else if (wasClickedLast) {
        // RecordMove hands over the whole selection, so only the object clicked last calls it, and
        // a group makes one step. It has to come before OnReleased, after which IsMoving is false
        // and nothing would be recorded.
        RecordMove();
    }
    drag->OnReleased();
}

bool SelectedObject::HasMoved() const {
    return Distance(CurrentPos, Object().Position()) > ClickAndDrag::LEAST_MOVE;
}

void SelectedObject::RecordMove() {
    const bool isCarried = ClickAndDragComponent->IsMoving();
    const bool hasMoved = HasMoved();
    Log::Info("Moving: {} distance: {}", Spelled(isCarried), Spelled(hasMoved));
    if (isCarried && hasMoved) {
        LevelEditorPlayer::RecordOperation(LevelEditorPlayer::CurrentSelectedObjects, UndoType::Transform);
    }
    CurrentPos = Object().Position();
}

void SelectedObject::DeSelect() {
    if (GameManager::IsMapPlayed()) return;
    IsSelected = false;
    HideSelection();
    // This puts the object down where it is, without looking for a building to enter as OnReleased
    // does.
    if (ClickAndDragComponent) ClickAndDragComponent->OnDeselect();
}

void SelectedObject::RemoveFirstClick() {
    if (ClickAndDragComponent) ClickAndDragComponent->FirstClick = false;
}

void SelectedObject::Spawn(bool dragging) {
    if (GameManager::IsMapPlayed()) return;
    ShowSelection();
    IsSelected = true;
    if (ClickAndDragComponent) {
        ClickAndDragComponent->Spawn(dragging);
        // Comes before the object is added, or it would be cleared from the selection along with
        // the rest.
        LevelEditorPlayer::ClearSelection();
        LevelEditorPlayer::CurrentSelectedObjects.emplace_back(this);
    }
    LevelEditorPlayer::RecordOperation({this}, UndoType::Spawn);
}

void SelectedObject::ShowSelection() {
    if (!_waitingTint.IsRunning()) _waitingTint = StartRoutine(TintSoon());
}

Routine SelectedObject::TintSoon() {
    co_await Frames(TINT_DELAY_FRAMES);
    // Starts from the untinted colour, not the present one, so that repeated tinting does not
    // darken it further: white always gives (1, 0.5, 0.5, 1).
    SetColor(OriginalColor * TINT);
}

void SelectedObject::HideSelection() {
    // The waiting routine is stopped first, or its tint could still arrive after the colour is
    // restored. The emptied handle lets ShowSelection start a new one.
    std::exchange(_waitingTint, {}).Stop();
    SetColor(OriginalColor);
}

void SelectedObject::SetColor(Color color) {
    for (Renderer* picture : OwnPictures(Object())) picture->Color = color;
}

void SelectedObject::Flip() {
    // Has to exist before the scale changes, as it remembers the old placement; the paths are
    // mirrored when it goes out of scope.
    const CarriedPaths paths(Object());
    Object().LocalScale.x *= -1;
}

bool SelectedObject::CanScale() const {
    return !GameManager::IsMapPlayed() && IsSelected && _scaleObjectComponent;
}

void SelectedObject::ScaleUp() {
    if (CanScale()) _scaleObjectComponent->ScaleUp();
}

void SelectedObject::ScaleDown() {
    if (CanScale()) _scaleObjectComponent->ScaleDown();
}

void SelectedObject::SetCorrect(float posX, float posY, float scaleX, float scaleY) {
    if (GameManager::IsMapPlayed()) return;
    if (ClickAndDragComponent) ClickAndDragComponent->SetOnPosition(posX, posY);
    if (_scaleObjectComponent) _scaleObjectComponent->SetScaling(scaleX, scaleY);
    // The next move is measured from here, so being put back by the history does not itself count
    // as one.
    CurrentPos = {posX, posY};
}

std::vector<Vec2> SelectedObject::Path() const {
    const auto* walker = GetComponent<CharacterMovebehaviour>();
    return walker ? walker->MoveLocations : std::vector<Vec2>();
}

}  // namespace quelora
