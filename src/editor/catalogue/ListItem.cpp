#include "editor/catalogue/ListItem.h"

#include <cmath>
#include <utility>

#include "editor/LevelEditorPlayer.h"
#include "editor/objects/SelectedObject.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/input/Input.h"
#include "platform/input/InputPlayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Image.h"

namespace quelora {
namespace {

/// In canvas units: a drag is upwards when it has risen more than the one and strayed less than the other.
constexpr float LEAST_RISE = 10, MOST_STRAY = 40;

}  // namespace

REGISTER_COMPONENT(ListItem);

std::string ListItem::TermCategory(TimePeriode period) {
    return "Items_" + std::string(EnumNames(period).at(static_cast<std::size_t>(period)));
}

void ListItem::Describe(Fields& fields) {
    fields("Image", _Image);
}

void ListItem::OnFirstFrame() {
    GetComponent<Button>()->OnClick.Subscribe(this, &ListItem::OnClicked);
}

// While a map is edited the keys work no menu, unless there is a gamepad, so nothing else would submit an entry.
void ListItem::OnFrame() {
    if (EventSystem::Selected() != &Object() || PlayerInput::UsingController) return;
    if (GameManager::CurrentMode != CurrentState::CreateMode || GameManager::IsDialogOpen()) return;
    if (GameManager::Instance->InputPlayer->WasPressed(PlayerInput::MENU_CONFIRM_INPUT)) EventSystem::Submit();
}

void ListItem::ChangeImgage(const Template& object) {
    SpawnObject = object;
    const auto* identity = object.Root()->GetComponentInChildren<UniqueIdentificationComponent>();
    if (const Sprite picture = identity ? identity->UIImage() : Sprite()) {
        _Image->Sprite = picture;
    } else if (const auto* renderer = object.Root()->GetComponentInChildren<SpriteRenderer>()) {
        _Image->Sprite = renderer->Sprite;
        _Image->Color = renderer->Color;
    }
}

void ListItem::StartDrag(const PointerEvent& event) {
    IsDragging = true;
    _mousePos = event.Position;
}

void ListItem::StopDrag(const PointerEvent& event) {
    // A mouse that clicked and then moves away is not dragging.
    if (!std::exchange(IsDragging, false) || !Input::IsHeld(Key::MouseLeft) || !IsActive()) return;
    const Vec2 moved = (event.Position - _mousePos) / Object().Parent()->WorldScale();
    if (moved.y <= LEAST_RISE || std::abs(moved.x) >= MOST_STRAY) return;

    Object().GetComponentInParent<ScrollView>()->EndDrag();
    EventSystem::SetSelected(nullptr);
    StartDraggingBehavior();
}

void ListItem::StartDraggingBehavior() {
    if (!PlayerInput::UsingController) Spawn(true);
}

void ListItem::OnClicked() {
    if (IsDragging) return;
    PlayerInput::StartMenuBehaviorController = false;
    Spawn(PlayerInput::UsingController);
}

void ListItem::Spawn(bool dragging) {
    if (LevelEditorPlayer::CheckMaxObjects()) return;
    LevelEditorPlayer::DiscardUndroppedObjects();

    const SceneObject& object = *SpawnObject.Instantiate(nullptr, LevelEditorPlayer::PointerInWorld());
    SelectedObject& placed = *object.GetComponent<SelectedObject>();
    LevelEditorPlayer::CurrentObjects.emplace_back(placed);
    placed.Spawn(dragging);

    // With its layer chosen, its first frame asks no question while it is still on its way out of the strip.
    auto& identity = *object.GetComponent<UniqueIdentificationComponent>();
    identity.ChangeDepthLayer(identity.DepthLayer);
    GameManager::Instance->EditorPlayer->CheckWhenPlaced(placed);
}

}  // namespace quelora
