/*
 * Answers questions about a point by collecting the objects hit there, adding their parents and
 * looking for a component among them. Controls are found through the canvas ray cast, map objects
 * through physics. The canvas and the event data are static, so callers need no instance.
 */
#include "frame/widgets/UIRaycast.h"

#include "finding/cursor/PlayerManager.h"
#include "finding/interaction/InteractableObject.h"
#include "frame/input/PlayerInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/Physics.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/graphics/Graphic.h"

namespace quelora {

REGISTER_COMPONENT(UIRaycast);

namespace {

// Goes up one level only: a label directly inside a button also yields the button, but a deeper
// child does not. A shared parent can appear twice, which does not matter to the yes-or-no checks.
std::vector<SceneObject*> ObjectsAndParents(const auto& components) {
    std::vector<SceneObject*> objects;
    for (const Component* component : components) {
        objects.push_back(&component->Object());
        if (SceneObject* parent = component->Object().Parent()) objects.push_back(parent);
    }
    return objects;
}

template <class T>
bool AnyHas(const std::vector<SceneObject*>& objects) {
    return std::ranges::any_of(objects, [](const SceneObject* object) { return object->GetComponent<T>(); });
}

}  // namespace

void UIRaycast::OnFirstFrame() {
    _raycaster = GetComponent<Canvas>();
}

Vec2 UIRaycast::PointerPosition() {
    return PlayerInput::GetInputPosition();
}

std::vector<SceneObject*> UIRaycast::HitsAndParents(Vec2 point) {
    _pointerEventData = {.Position = point};
    if (!_raycaster) return {};
    return ObjectsAndParents(Canvas::Raycast(_pointerEventData.Position));
}

bool UIRaycast::CheckIfOnSelectable() {
    return AnyHas<Selectable>(HitsAndParents(PlayerManager::PointerPosition()));
}

bool UIRaycast::CheckIfInteractable() {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    // Physics works in world coordinates, so the screen position has to pass through the main
    // camera first.
    const Vec2 point = camera->ScreenToWorld(PointerPosition());
    return AnyHas<InteractableObject>(ObjectsAndParents(Physics::OverlapPoint(point)));
}

}  // namespace quelora
