/*
 * Creates the gamepad cursor and keeps its place on the screen. Stick events add to ControllerPos,
 * and each frame the cursor object is put at PointerPosition, which is ControllerPos in gamepad
 * mode and the plain input position otherwise. The cursor comes from a routine that may wait
 * several frames, so OnFrame does nothing until it exists.
 */
#include "finding/cursor/PlayerManager.h"

#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/device/Screen.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/graphics/Image.h"

namespace quelora {
namespace {
constexpr int ABOVE_EVERY_WINDOW = 32767;
}

REGISTER_COMPONENT(PlayerManager);

Vec2 PlayerManager::PointerPosition() {
    return PlayerInput::UsingController && Instance ? Instance->ControllerPos : PlayerInput::GetInputPosition();
}

void PlayerManager::Describe(Fields& fields) {
    fields("Cursor", CursorTemplate)("CursorSpeed", CursorSpeed)("CursorScale", CursorScale);
}

void PlayerManager::OnFirstFrame() {
    // Has to come early: the static PointerPosition and CursorComponent both reach ControllerPos
    // through it.
    Instance = this;
    StartRoutine(SetUpCursor());
}

Routine PlayerManager::SetUpCursor() {
    while (!Scene::Find(SpawnLocation)) co_await NextFrame();
    // The cursor is made before the events are subscribed to, because ControllerChangedBehavior
    // uses it without a test.
    Cursor = CursorTemplate.Instantiate(Scene::Find(SpawnLocation));
    Cursor->LocalScale *= CursorScale;
    CenterCursorOnScreen();

    PlayerInput& input = *GameManager::Instance->PlayerInputComponent;
    input.ControllerChanged.Subscribe(this, &PlayerManager::ControllerChangedBehavior);
    input.ControllerMoveHorizontal.Subscribe(this, &PlayerManager::ControllerMoveHorizontalChanged);
    input.ControllerMoveVertical.Subscribe(this, &PlayerManager::ControllerMoveVerticalChanged);

    auto* canvas = Cursor->AddComponent<Canvas>();
    canvas->OverrideSorting = true;
    canvas->SortingOrder = ABOVE_EVERY_WINDOW;
    Cursor->GetComponent<Image>()->SetEnabled(false);
    // A gamepad may have been in use before the subscription above, so the handler is run once by
    // hand.
    ControllerChangedBehavior();
}

void PlayerManager::OnFrame() {
    if (!Cursor) return;
    if (!GameManager::Instance) return Log::Error("GameManager Instance not initiated!");
    // Without player input the cursor object stays where it was last put.
    if (GameManager::Instance->HasPlayerInput) Cursor->SetPosition(PointerPosition());
}

void PlayerManager::CenterCursorOnScreen() {
    ControllerPos = Screen::Size() / 2.0f;
}

void PlayerManager::ControllerChangedBehavior() {
    if (!GameManager::Instance->HasPlayerInput || !PlayerInput::UsingController) return;
    Cursor->SetLocalPosition(Vec2(0));
    CenterCursorOnScreen();
}

void PlayerManager::ControllerMoveHorizontalChanged(float value) {
    // Scaled by the frame time, so the speed does not depend on the frame rate: at CursorSpeed 2,
    // a value of 100 over 0.02 seconds adds 4 pixels. No bound is applied here;
    // CursorComponent::LockInScreen does that.
    ControllerPos.x += CursorSpeed * value * Time::Delta();
}

void PlayerManager::ControllerMoveVerticalChanged(float value) {
    ControllerPos.y += CursorSpeed * value * Time::Delta();
}

}  // namespace quelora
