/*
 * Gives windows their shared tools: creating one from a template, finding its parts by path,
 * wiring its buttons and selecting its first control. Each view hides itself for the frame in
 * which it is created. Lookups and click handlers build on each other, since the path form of
 * OnClick goes through Child.
 */
#include "frame/windows/UIView.h"

#include "frame/GameManager.h"
#include "frame/common/StaticFunctions.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/EventSystem.h"

namespace quelora {
namespace {

void ShowOnlyGlyph(const Ref<Button>& button, std::string_view shown) {
    // One pass turns the wanted glyph on and the others off, whatever was shown before; a button
    // may lack some of them.
    for (const char* name : {"XBOX", "PS4", "Switch"}) {
        if (SceneObject* glyph = button->Object().Find(name)) glyph->SetActive(name == shown);
    }
}

}  // namespace

void UIView::OnCreate() {
    StartRoutine(AppearNextFrame());
}

Routine UIView::AppearNextFrame() {
    // A window sets itself up on its first frame, so this keeps the unfilled template off the
    // screen.
    Object().Visible = false;
    co_await NextFrame();
    Object().Visible = true;
}

void UIView::DisableButtons(const Ref<Button>& button) {
    ShowOnlyGlyph(button, "");
}

void UIView::EnableXboxButton(const Ref<Button>& button) {
    ShowOnlyGlyph(button, "XBOX");
}

void UIView::EnablePSButton(const Ref<Button>& button) {
    ShowOnlyGlyph(button, "PS4");
}

void UIView::EnableSwitchButton(const Ref<Button>& button) {
    ShowOnlyGlyph(button, "Switch");
}

SceneObject& UIView::Spawn(const Template& from, std::string_view spawnLocation) {
    return *Ref<SceneObject>(from.Instantiate(spawnLocation.empty() ? nullptr : Scene::Find(spawnLocation)));
}

SceneObject& UIView::Child(std::string_view path) const {
    Ref<SceneObject> child = Object().Find(path);
    // The exact path is tried first, then a deep search. The result is returned as a reference, so
    // ask only for parts that the template must have.
    if (!child) child = StaticFunctions::FindDeepChild(Object(), path);
    if (!child) Log::Error("{} has no child {}", Name(), path);
    return *child;
}

Ref<Button> UIView::OnClick(std::string_view path, Action action) {
    return OnClick(Child<Button>(path), std::move(action));
}

Ref<Button> UIView::OnClick(const Ref<Button>& button, Action action) {
    button->OnClick.Subscribe(this, std::move(action));
    // Every button wired through here gets the click sound, so callers must not add it themselves.
    button->OnClick.Subscribe(this, GameManager::PlayButtonClickSound);
    return button;
}

Routine UIView::delayedSelection(Ref<SceneObject> control) {
    co_await EndOfFrame();
    // An error that came up with the window keeps the keys.
    const bool isCovered = GameManager::ErrorWindow && !GameManager::ErrorWindow->IsDestroyed();
    if (control && !isCovered) EventSystem::SetSelected(control.Get());
}

}  // namespace quelora
