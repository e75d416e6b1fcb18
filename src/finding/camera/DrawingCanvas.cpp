/*
 * Switches the ground between its edit plane and its play plane, and sizes the latter to the
 * placed objects. A switch or a change of colour also recolours the main camera's background, and
 * a switch makes the camera fit itself to the ground again.
 */
#include "finding/camera/DrawingCanvas.h"

#include <glm/common.hpp>

#include "editor/objects/SelectedObject.h"
#include "finding/camera/CameraMovement.h"
#include "frame/GameManager.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/PlaneRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"

namespace quelora {
namespace {

PlaneRenderer& PlaneOf(const Ref<SceneObject>& object) {
    // Inactive ones count, since the plane that is not on show is coloured too.
    return *object->GetComponentInChildren<PlaneRenderer>(Include::Inactive);
}

}  // namespace

REGISTER_COMPONENT(DrawingCanvas);

void DrawingCanvas::Describe(Fields& fields) {
    fields("Grid", Grid)("PlayObject", PlayObject)("EditObject", EditObject);
    fields("ResetColor", ResetColor)("ExtraBounds", ExtraBounds);
}

void DrawingCanvas::OnFirstFrame() {
    // An orthographic size is half the view's height, hence the doubling: at an aspect of 1.6 the
    // least size is 32 by 20 and the extra 6.4. The latter replaces the value from the fields.
    _minBounds = Vec2(Screen::Aspect(), 1) * CameraMovement::CameraMaxZoom * 2.0f;
    ExtraBounds = CameraMovement::CameraMinZoom * 2 * Screen::Aspect();
}

void DrawingCanvas::SetPlayField() {
    Vec2 size = _minBounds;
    for (const SelectedObject* placed : Scene::FindAll<SelectedObject>()) {
        const auto* renderer = placed->Object().GetComponentInChildren<Renderer>();
        if (!renderer) continue;
        // The plane is centred on the origin, so it must grow on both sides to cover an object on
        // one. An object 4 wide and centred on x = -12 reaches to -14, which takes a width of 28.
        size = glm::max(size, renderer->WorldBounds().Size() + 2.0f * glm::abs(placed->Object().Position()));
    }
    PlayObject->LocalScale = size + ExtraBounds;
    ShowPlayPlane(true);
}

void DrawingCanvas::SetEditField() {
    ShowPlayPlane(false);
}

void DrawingCanvas::ShowPlayPlane(bool play) {
    PlayObject->SetActive(play);
    EditObject->SetActive(!play);
    ColorSurroundings();
    // Comes after the resizing. KeepOnPlane measures the plane that GetCorrectMesh picks by the
    // state of the game, not by which plane is active.
    if (CameraMovement::Instance) CameraMovement::Instance->KeepOnPlane();
}

void DrawingCanvas::ToggleGrid(bool enable) {
    Grid->SetActive(enable);
}

PlaneRenderer* DrawingCanvas::GetCorrectMesh() const {
    return &PlaneOf(GameManager::IsMapPlayed() ? PlayObject : EditObject);
}

void DrawingCanvas::ChangeColorEditor(Color color) {
    PlaneOf(EditObject).Color = color;
    ColorSurroundings();
}

void DrawingCanvas::ChangeColorPlay(Color color) {
    PlaneOf(PlayObject).Color = color;
    ColorSurroundings();
}

void DrawingCanvas::ResetColors() {
    ChangeColorEditor(ResetColor);
    ChangeColorPlay(ResetColor);
}

// A window that is made wider can look past the plane; the ground then seems to go on.
void DrawingCanvas::ColorSurroundings() const {
    const PlaneRenderer& shown = PlaneOf(PlayObject->IsActiveSelf() ? PlayObject : EditObject);
    if (Camera* camera = Camera::Main()) camera->BackgroundColor = shown.Color;
}

}  // namespace quelora
