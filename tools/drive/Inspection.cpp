/*
 * Reads the scene for an observer outside the game and changes nothing in it. ActiveObjects gives
 * the objects, and the other methods each answer a question about one of them. Areas are worked
 * out in pixels from the bottom left and turned over at the very end, so that they match the
 * positions the Driver takes.
 */
#include "drive/Inspection.h"

#include "drive/Driver.h"
#include "finding/interaction/InteractableObject.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {
namespace {

/// What it draws itself and through its parts, but not the placed objects that stand inside it.
void AddDrawnBounds(const SceneObject& object, std::optional<Rect>& bounds) {
    for (const Renderer* renderer : object.GetComponents<Renderer>()) {
        // The first renderer is united with itself. Starting from an empty rectangle instead would
        // draw the origin into the bounds.
        if (renderer->IsActive()) bounds = renderer->WorldBounds().Union(bounds.value_or(renderer->WorldBounds()));
    }
    for (const SceneObject* child : object.Children()) {
        // Only children are tested, so a placed object that is asked for directly still gets its
        // own bounds.
        if (!child->GetComponent<UniqueIdentificationComponent>()) AddDrawnBounds(*child, bounds);
    }
}

Rect ScreenAreaOf(const SceneObject& object) {
    if (object.GetRect()) return object.GetRect()->WorldRect();
    if (!Camera::Main()) return {};
    std::optional<Rect> bounds;
    AddDrawnBounds(object, bounds);
    // When nothing is drawn, both corners are the object's position, and the area has no size.
    return Camera::Main()->WorldToPixels() * bounds.value_or(Rect{object.Position(), object.Position()});
}

}  // namespace

std::vector<SceneObject*> Inspection::ActiveObjects() {
    std::vector<SceneObject*> objects;
    for (const SceneObject* root : Scene::Roots()) {
        if (root->IsActive()) root->VisitTree([&](SceneObject& object) { objects.push_back(&object); });
    }
    return objects;
}

Rect Inspection::AreaOf(const SceneObject& object) {
    const Rect area = ScreenAreaOf(object);
    // Turning over swaps top and bottom, so each new corner takes its y from the opposite one: at
    // a height of 100, a y from 10 to 30 becomes 70 to 90.
    return {Driver::Flip({area.Min.x, area.Max.y}), Driver::Flip({area.Max.x, area.Min.y})};
}

std::string Inspection::TextOf(const SceneObject& object) {
    // The field comes first, so its text wins when the object has a label as well.
    if (const auto* field = object.GetComponent<InputField>()) return field->Text();
    const auto* label = object.GetComponent<Label>();
    return label ? label->Text : "";
}

std::optional<Inspection::PlacedObject> Inspection::AsPlaced(const SceneObject& object) {
    const auto* identity = object.GetComponent<UniqueIdentificationComponent>();
    if (!identity) return std::nullopt;
    const auto* interactable = object.GetComponent<InteractableObject>();
    return PlacedObject{identity->ObjectName, interactable && interactable->IsObjectiveToFind};
}

}  // namespace quelora
